// The Java class of the host activity. Its name is written here once: the JNI glue looks its
// static methods up by this path, and SELVARINE_HOST_NATIVE names the exported natives after it
// (Java_<package with _>_<class>_<method>).
#pragma once

#define SELVARINE_HOST_CLASS_PATH "org/selvarine/host/HostActivity"
#define SELVARINE_HOST_NATIVE(method) Java_org_selvarine_host_HostActivity_##method

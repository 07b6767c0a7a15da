/*
 * Keeps the one shared UserDefault store open on the sandbox's own folder; reset() runs while that
 * folder still exists, since dir_ is destroyed after the destructor's body, and the text readers
 * take the files from disk.
 */
#include "support/SaveSandbox.h"

#include "engine/platform/UserDefault.h"

namespace testing_support {

SaveSandbox::SaveSandbox() {
    engine::UserDefault::getInstance().open(dir_.path().string());
}

SaveSandbox::~SaveSandbox() {
    engine::UserDefault::getInstance().reset();
}

std::string SaveSandbox::fileText() const {
    return dir_.read(engine::UserDefault::kFileName);
}

std::string SaveSandbox::backupText() const {
    return dir_.read(std::string(engine::UserDefault::kFileName) + engine::UserDefault::kBackupSuffix);
}

void SaveSandbox::restart() {
    engine::UserDefault::getInstance().reset();
    engine::UserDefault::getInstance().open(dir_.path().string());
}

} // namespace testing_support

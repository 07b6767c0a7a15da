// DataScene_0_Rice: an empty class that scopes the enumerations of the house kitchen; the
// kitchen's classes derive from it and add their enumerations here.
#pragma once

class DataScene_0_Rice {};

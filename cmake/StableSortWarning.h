// Included before every source file. clang 19 reports a deprecated call inside libstdc++ 12's std::stable_sort
// at each use; the warning is silenced for that header alone, so that every other deprecation still fails.
#pragma once

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop

#pragma once

// The core tests' look at a failure: what the user would read.

#include "common/errors.h"

#include <functional>
#include <string>

namespace vorneta::test {

// Runs f and returns the failure's message, or "" when it succeeds.
inline std::string failureOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Failure &failure) {
        return failure.message();
    }
    return "";
}

}  // namespace vorneta::test

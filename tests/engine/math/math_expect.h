#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace Engine::Testing {

// Component-wise closeness with a stated tolerance, for results the approximate operator==
// would hide or reject.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) {
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << "element " << i << " differs:\n"
                                                 << actual << "\nis not within " << tolerance << " of\n"
                                                 << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

// The same rotation, whichever sign the quaternion carries: both turn the three axes to the
// same places. (Quaternion::Angle reads 0 below about 0.1 degree in float, too coarse here.)
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-4f) {
    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        auto result = Near(actual * axis, expected * axis, tolerance);
        if (!result) return result << " (rotating " << axis << "; " << actual << " vs " << expected << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace Engine::Testing

#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Engine::Testing {
/// Every object's name and world position below root, root included, depth first: equal trees print the same.
[[nodiscard]] std::string TreeFingerprint(const Transform& root);
} // namespace Engine::Testing

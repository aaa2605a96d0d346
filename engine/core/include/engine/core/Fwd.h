#pragma once

namespace Engine {
class Object;
class SceneObject;
class Component;
class Transform;
class Behaviour;
class Routine;
class Wait;
class RoutineHandle;
struct Scene;
template <typename T> class Handle;

// Delivered by the physics and 2D physics areas, which define them.
class Collider;
class Collision;
class Collider2D;
class Collision2D;

namespace Detail {
class World;
class RoutineScheduler;
class SceneLoader;
class LifecycleMessages;
} // namespace Detail
} // namespace Engine

#pragma once
// Forward declarations of the core scene classes, for headers that name them only by pointer or reference
// and so need not pull in their definitions.

namespace platform {

class Component;
class GameObject;
class Object;
class Transform;

}  // namespace platform

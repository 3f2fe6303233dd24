#pragma once
#include <memory>

namespace platform {

// Base of everything a scene owns. The alive token is what lets a Ref notice that its object was
// destroyed: the token outlives the object and flips to false in the destructor.
class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    // A copy is a new object with its own identity (used when cloning components).
    Object(const Object&) : alive_(std::make_shared<bool>(true)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { *alive_ = false; }

    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace platform

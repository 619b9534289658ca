#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <memory>

namespace furrow {

// Bullet's dispatcher, made not to touch the heap while a step finds new contact pairs: its list
// of manifolds is sized up front, and the algorithms of compound shapes (every body's) are kept
// with their lists when their pair ends, for the next pair.
class PooledDispatcher final : public btCollisionDispatcher {
public:
    explicit PooledDispatcher(btCollisionConfiguration* config);
    ~PooledDispatcher() override;
    PooledDispatcher(const PooledDispatcher&) = delete;
    PooledDispatcher& operator=(const PooledDispatcher&) = delete;

private:
    struct Compounds;
    std::unique_ptr<Compounds> compounds_;
};

}  // namespace furrow

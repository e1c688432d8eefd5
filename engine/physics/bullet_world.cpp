#include "engine/physics/bullet_world.h"

namespace engine {

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Static objects that move are refreshed one by one; the rest stay put.
  world_->setForceUpdateAllAabbs(false);
  // Same inputs, same results: no solver randomisation.
  world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

BulletWorld::~BulletWorld() {
  // Whatever is still in the world belongs to its owners; only unlink it.
  for (int i = world_->getNumConstraints() - 1; i >= 0; --i)
    world_->removeConstraint(world_->getConstraint(i));
  for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
    world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

}  // namespace engine

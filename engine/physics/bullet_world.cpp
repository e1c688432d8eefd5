#include "engine/physics/bullet_world.h"

namespace engine {

namespace {

// Bullet keeps ready-made contacts and pair handlers in pools it fills at
// once, 4096 of each by default (over 4 MB). Our worlds touch a few hundred
// at a time; past the pool Bullet takes more from the heap, with the same results.
btDefaultCollisionConstructionInfo small_pools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(small_pools())),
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

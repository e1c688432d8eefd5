#pragma once
// The one place our code includes Bullet. Its include path is a system path,
// so its own warnings stay out of our warnings-clean build.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

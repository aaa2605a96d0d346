/*
 * Builds three small sample scenes in code and registers each under a fixed name. The two pool
 * builders return pointers to the demo component and its pool, so that a caller can drive the
 * scene directly. Forward declarations are enough here because those types appear as pointers and
 * references.
 */
#pragma once

#include <string_view>

namespace Tarvo::Pooling {
class ObjectPool;
}

namespace Tarvo::Pooling::Demo {
class DEMO_ObjectPool;
class DEMO_ParticlePool;
} // namespace Tarvo::Pooling::Demo

namespace Tarvo::Bezier {
class BezierPath;
}

namespace Tarvo::Samples {
/// The object pool's and the Bezier path's sample scenes.
class PackageDemoScenes {
public:
	static constexpr std::string_view OBJECT_POOL = "DEMO_ObjectPool";
	static constexpr std::string_view PARTICLE_POOL = "DEMO_ParticlePool";
	static constexpr std::string_view BEZIER_CURVE = "DEMO_BezierCurve";

	struct ObjectPoolParts {
		Pooling::Demo::DEMO_ObjectPool* Demo = nullptr;
		Pooling::ObjectPool* Pool = nullptr;
	};
	struct ParticlePoolParts {
		Pooling::Demo::DEMO_ParticlePool* Demo = nullptr;
		Pooling::ObjectPool* Pool = nullptr;
	};

	static ObjectPoolParts BuildObjectPool();
	static ParticlePoolParts BuildParticlePool();
	static Bezier::BezierPath& BuildBezierCurve();
	static void Register();
};
} // namespace Tarvo::Samples

/*
 * Loads authored curves and paths over existing objects, so a key that is absent keeps the value
 * already there. Lists are read completely into a temporary before they replace anything, and the
 * point count is checked against the closed flag so that the two stay consistent.
 */
#include "toolkit/bezier/BezierCurve.h"
#include "toolkit/bezier/BezierPath.h"

#include "engine/resources/AuthoredObjects.h"
#include "foundations/core/Debug.h"

#include <optional>

namespace Tarvo::Bezier {
using Engine::Json;
using Engine::Vector3;

namespace {
// Null when the key is absent or an entry is no [x, y, z]: a half-read list is never taken.
std::optional<std::vector<Vector3>> ReadVector3List(const Json& json, const std::string_view key) {
	const Json* const list = json.Find(key);
	if (list == nullptr || !list->IsArray()) {
		return std::nullopt;
	}
	std::vector<Vector3> values;
	for (const Json& entry : list->Elements()) {
		const std::optional<Vector3> value = Engine::AuthoredObjects::ReadVector3(&entry);
		if (!value.has_value()) {
			Debug::LogWarningCat("[Bezier] An entry of ", key, " is no [x, y, z]; the list is not read");
			return std::nullopt;
		}
		values.push_back(*value);
	}
	return values;
}

bool MakesWholeCurve(const std::size_t count, const bool closed) {
	// Open curves pass with 4, 7 or 10 points, closed ones with 6 or 9; a closed list of 3 is
	// refused.
	return closed ? count >= 6 && count % 3 == 0 : count >= 4 && count % 3 == 1;
}
} // namespace

void BezierCurve::FromJson(const Json& json, BezierCurve& curve) {
	const bool closed = json.GetBool("m_IsClosed", curve.m_IsClosed);
	if (std::optional<std::vector<Vector3>> points = ReadVector3List(json, "m_Points")) {
		if (MakesWholeCurve(points->size(), closed)) {
			curve.m_Points = std::move(*points);
			curve.m_IsClosed = closed;
		} else {
			Debug::LogWarningCat("[Bezier] ", points->size(),
			                     closed ? " points make no closed curve" : " points make no open curve",
			                     "; the curve is left as it was");
		}
	} else if (MakesWholeCurve(curve.m_Points.size(), closed)) {
		// Without a readable list, the flag is taken only if the present points fit it: the
		// default four points stay open even when the data says closed.
		curve.m_IsClosed = closed;
	}
	if (std::optional<std::vector<Vector3>> normals = ReadVector3List(json, "m_Normals")) {
		curve.m_Normals = std::move(*normals);
	}
	// Set directly instead of through SetAutoSetControlPoints, which would overwrite the authored
	// controls just read.
	curve.m_AutoSetControlPoints = json.GetBool("m_AutoSetControlPoints", curve.m_AutoSetControlPoints);
}

void BezierPath::FromJson(const Json& json, BezierPath& path) {
	path.m_DisplayControlPoints = json.GetBool("m_DisplayControlPoints", path.m_DisplayControlPoints);
	path.m_UseWorldSpace = json.GetBool("m_UseWorldSpace", path.m_UseWorldSpace);
	if (const Json* const curve = json.Find("m_BezierCurve")) {
		BezierCurve::FromJson(*curve, path.m_BezierCurve);
	}
	// The old samples may no longer match the curve; callers still holding them keep their record.
	path.m_LatestData.reset();
}
} // namespace Tarvo::Bezier

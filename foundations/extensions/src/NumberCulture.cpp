/*
 * Hands out two shared read-only records, each built on first request and kept until exit.
 */
#include "foundations/extensions/NumberCulture.h"

namespace Tarvo::Core {
const NumberCulture& NumberCulture::Invariant() {
	static const NumberCulture invariant;
	return invariant;
}

const NumberCulture& NumberCulture::CommaDecimal() {
	static const NumberCulture commaDecimal{",", "\xC2\xA0", "-", 8};
	return commaDecimal;
}
}

/*
 * Each typed read hands the cell's text to the matching string conversion anew; nothing is cached,
 * so text that will not convert throws at the read, not at the parse.
 */
#include "foundations/csv/CSVEntry.h"

#include "foundations/extensions/StringExtensions.h"

namespace Tarvo::CSV {
int CSVEntry::IntValue() const {
	return StringExtensions::ToInt(StringValue());
}
float CSVEntry::FloatValue() const {
	return StringExtensions::ToFloat(StringValue());
}
double CSVEntry::DoubleValue() const {
	return StringExtensions::ToDouble(StringValue());
}
Engine::Decimal CSVEntry::DecimalValue() const {
	return StringExtensions::ToDecimal(StringValue());
}
bool CSVEntry::BoolValue() const {
	return StringExtensions::ToBool(StringValue());
}
} // namespace Tarvo::CSV

#include "foundations/csv/CSVEntry.h"

#include "foundations/extensions/StringExtensions.h"

namespace Tarvo::CSV {
CSVEntry::CSVEntry(std::shared_ptr<const std::string> text, const std::string_view value)
    : m_Text(std::move(text)), m_Offset(static_cast<uint32_t>(value.data() - m_Text->data())),
      m_Length(static_cast<uint32_t>(value.size())) {}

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

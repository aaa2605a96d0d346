#include "foundations/core/Singleton.h"

#include <gtest/gtest.h>

namespace Tarvo::Core::Singletons {
namespace {
int s_Constructions = 0;

class Counted : public Singleton<Counted> {
public:
	Counted() { ++s_Constructions; }
};

TEST(Singleton, CreatedOnFirstReadAndTheSameAfterwards) {
	EXPECT_EQ(s_Constructions, 0);
	Counted& first = Counted::Instance();
	EXPECT_EQ(s_Constructions, 1);
	EXPECT_EQ(&Counted::Instance(), &first);
	EXPECT_EQ(s_Constructions, 1);
}
} // namespace
} // namespace Tarvo::Core::Singletons

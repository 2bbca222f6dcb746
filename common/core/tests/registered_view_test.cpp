#include "core/registered_view.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int id() const = 0;
};
struct SilentGreeter : Greeter {
    int id() const override { return 0; }
};
struct NamedGreeter : Greeter {
    explicit NamedGreeter(int n) : n_(n) {}
    int id() const override { return n_; }

  private:
    int n_;
};
using Registered = core::RegisteredView<Greeter, SilentGreeter>;

// Puts the stand-in back however a test ends, so no registration outlives it.
struct RegisteredViewTest : ::testing::Test {
    ~RegisteredViewTest() override { Registered::set(nullptr); }
};

} // namespace

TEST_F(RegisteredViewTest, StandInAnswersUntilAViewIsRegisteredAndAfterItLeaves) {
    EXPECT_EQ(Registered::get().id(), 0);
    NamedGreeter window(7);
    Registered::set(&window);
    EXPECT_EQ(&Registered::get(), &window);
    Registered::set(nullptr);
    EXPECT_EQ(Registered::get().id(), 0);
}

// Simulators play one table per thread: a view registered on one thread must not
// be seen by another, which keeps its own registration or the stand-in.
TEST_F(RegisteredViewTest, EachThreadHasItsOwnRegistration) {
    NamedGreeter main(1);
    Registered::set(&main);
    int seenByOther = -1;
    int ownOfOther = -1;
    std::thread other([&] {
        seenByOther = Registered::get().id();
        NamedGreeter theirs(2);
        Registered::set(&theirs);
        ownOfOther = Registered::get().id();
        Registered::set(nullptr);
    });
    other.join();
    EXPECT_EQ(seenByOther, 0);
    EXPECT_EQ(ownOfOther, 2);
    EXPECT_EQ(Registered::get().id(), 1);
}

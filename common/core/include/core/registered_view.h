// The one window a set of game rules talks to. The rules are free routines over
// their program's state record, so the window they draw through is registered
// beside that record: the window registers itself while it exists, a test
// registers its scripted fake, and with none registered a silent stand-in
// answers (what the simulators run on).
#pragma once

namespace core {

// `View` is the interface the rules call; `StandIn` a default-constructible
// implementation that shows nothing. One registration per thread, so a
// simulator playing on several threads gives each its own view without locks;
// constant initialisation keeps a lookup a plain thread-local load.
template <class View, class StandIn> class RegisteredView {
  public:
    static View& get() {
        View* view = registered_;
        return view ? *view : standIn();
    }
    // nullptr restores the stand-in.
    static void set(View* view) { registered_ = view; }

  private:
    static View& standIn() {
        // One stand-in serves every thread: stand-ins keep no game state.
        static StandIn none;
        return none;
    }
    static inline thread_local constinit View* registered_ = nullptr;
};

} // namespace core

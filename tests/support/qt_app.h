#pragma once
// The one application object of a GUI test program, on the offscreen platform. Test discovery
// runs the programs at build time without a display, so the platform is set here, before
// anything else, when QT_QPA_PLATFORM is unset or empty.
#include <QApplication>
#include <cstdlib>

namespace testy {

void TlumWyciekiBibliotek();  // leak_suppressions.cpp

inline const bool kEkranWirtualny = [] {
    TlumWyciekiBibliotek();
    const char* p = std::getenv("QT_QPA_PLATFORM");
    if (!p || !*p) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// The application object, of type A (QApplication or a subclass), made on first use.
template <class A = QApplication>
A& Aplikacja() {
    static int argc = 1;
    static char nazwa[] = "test";
    static char* argv[] = {nazwa, nullptr};
    static A* app = new A(argc, argv);  // left alive: windows of the tests may outlive main()
    return *app;
}

}  // namespace testy

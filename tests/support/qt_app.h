#pragma once
// The one application object of a GUI test program, on the offscreen platform. Test discovery
// runs the programs at build time without a display, so the platform is set here, before
// anything else, when QT_QPA_PLATFORM is unset or empty.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace testy {

void TlumWyciekiBibliotek();  // leak_suppressions.cpp

inline const bool kEkranWirtualny = [] {
    TlumWyciekiBibliotek();
    const char* p = std::getenv("QT_QPA_PLATFORM");
    if (!p || !*p) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// The application object, of type A (QApplication or a subclass), made on first use and then
// shared by every test of the program. A second application object would set Qt's globals up
// again over the first one's, so a test program whose tests ask for two types is stopped at once.
template <class A = QApplication>
A& Aplikacja() {
    static int argc = 1;
    static char nazwa[] = "test";
    static char* argv[] = {nazwa, nullptr};
    if (QCoreApplication* jest = QCoreApplication::instance()) {
        if (auto* a = dynamic_cast<A*>(jest)) return *a;
        std::fprintf(stderr, "testy::Aplikacja<%s>: the program already has an application object of another type\n",
                     typeid(A).name());
        std::abort();
    }
    return *new A(argc, argv);  // left alive: windows of the tests may outlive main()
}

}  // namespace testy

// Leaks the sanitizer reports in libraries below Qt (fontconfig keeps its caches until exit).
// GUI test programs link this through testy::Aplikacja (qt_app.h).
namespace testy {
void TlumWyciekiBibliotek() {}
}  // namespace testy

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

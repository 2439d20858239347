/*
 * Supplies one shared, function-local static sink whose four calls ignore their input, for jobs
 * nobody watches.
 */
#include "core/progress.h"

namespace kv {

namespace {
class NiktNiePatrzy final : public Postep {
public:
    void Maksimum(int) override {}
    void Pozycja(int) override {}
    void Krok() override {}
    void Koniec() override {}
};
}  // namespace

Postep& BezPostepu() {
    static NiktNiePatrzy nikt;
    return nikt;
}

}  // namespace kv

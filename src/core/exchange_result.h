#pragma once
// How one exchange with the device ended: the one value the readers give and their callers
// switch on (answered, refused with the device's error, garbled, silent, abandoned, not sent).
#include <cstdint>

namespace kv {

enum class WynikWymiany : std::uint8_t {
    Odpowiedz,    // the device answered without an error
    Odmowa,       // the device answered with its error ("#Z" with a code, KORVAN "?" or "ERR")
    Nieczytelna,  // an answer came that cannot be read: cut, garbled, or its fields do not convert
    Cisza,        // nothing came before the bound
    Porzucona,    // the wait was ended: Escape, or a stop of a worker
    NieWyslano,   // nothing went out: the port is closed, the frame refused, the action over
};

// The device answered this command: with its answer or with its error.
constexpr bool Odpowiedziala(WynikWymiany w) { return w == WynikWymiany::Odpowiedz || w == WynikWymiany::Odmowa; }

}  // namespace kv

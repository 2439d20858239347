#pragma once
// A fixed name for the simulator's pseudo-terminal: a symbolic link that the person points
// KALVARO_PORTS at once, whatever /dev/pts number the next simulator start gets.
#include <string>

namespace sim {

class DowiazaniePty {
public:
    DowiazaniePty() = default;
    ~DowiazaniePty() { Usun(); }
    DowiazaniePty(const DowiazaniePty&) = delete;
    DowiazaniePty& operator=(const DowiazaniePty&) = delete;

    // Makes sciezka a symbolic link to cel. An existing symbolic link is replaced; anything
    // else at that path is refused and left alone. False with a reason in blad.
    bool Utworz(const std::string& sciezka, const std::string& cel, std::string& blad);
    // Removes the link, when it still points where this object made it point (another
    // simulator may have taken the name over since).
    void Usun();

private:
    std::string sciezka_;
    std::string cel_;
};

}  // namespace sim

#pragma once
// How device code reports to the user without knowing about windows. The message window
// installs the real implementation at start-up; tests install a recorder. Texts are Windows-1250.
#include <string>

class Powiadomienia {
public:
    virtual ~Powiadomienia() = default;
    // Shows a message and a remedy; returns when the user has closed the window.
    virtual void PokazBlad(const std::string& komunikat, const std::string& sposob) = 0;
    virtual void PokazInformacje(const std::string& tekst) = 0;
    // Hourglass on (true) and off; nested calls count.
    virtual void Zajety(bool wlacz) = 0;
};

// Installs the implementation (nullptr: messages go to stderr). Returns the previous one.
Powiadomienia* UstawPowiadomienia(Powiadomienia* p);

void PokazBlad(const std::string& komunikat, const std::string& sposob);
void PokazInformacje(const std::string& tekst);

// The hourglass while a device answer is awaited; the previous cursor returns on every way out.
class KursorZajety {
public:
    KursorZajety();
    ~KursorZajety();
    KursorZajety(const KursorZajety&) = delete;
    KursorZajety& operator=(const KursorZajety&) = delete;
};

#pragma once
// The message window: one small borderless window with two faces, the error group (message and
// remedy) and the information group. PokazBlad and PokazInformacje of core/notify.h end here.
#include "forms/form.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TMessageBlox : public formy::Formularz {
public:
    TMessageBlox();

    // Shows the error group modally; does nothing while the window is shown.
    void PokazBlad(const std::string& komunikat, const std::string& sposob);
    // Shows the information group modally; does nothing while the window is shown.
    void PokazInformacje(const std::string& tekst);
    // True from the start of a showing until the person closes the window.
    bool Pokazane() const { return pokazane_; }

    QGroupBox* GroupBox1;
    QLabel* Image1;
    QLabel* Label2;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* BitBtn1;
    QGroupBox* GroupBox2;
    QLabel* Image2;
    QLabel* Label3;
    QPlainTextEdit* Memo3;
    QPushButton* BitBtn3;

protected:
    void FormCreate() override;
    void FormShow() override;

private:
    void PokazGrupe(QGroupBox* grupa);
    bool pokazane_ = false;
};

extern formy::OknoGlobalne<TMessageBlox> MessageBlox;

// Sends PokazBlad, PokazInformacje and the hourglass of core/notify.h to the message window
// (from a worker thread through a blocking call to the window thread). Off again with false.
void PodlaczPowiadomienia(bool wlacz);

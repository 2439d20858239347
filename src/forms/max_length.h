#pragma once
// The designs' MaxLength: it limits what the person types or pastes, but a text put in by the
// program (setText) stays whole, and an over-long text can still be shortened. QLineEdit's
// own maxLength cuts setText too, so edits use this validator instead:
//     formy::OgraniczDlugosc(Edit1, 40);
// It tells the person's input from the program's by watching the edit's input events.
// The same watch turns typed letters into capitals (the designs' CharCase upper case), with or
// without a limit:
//     formy::WielkieLitery(Edit1);                  // "eur" typed reads "EUR"
#include <QValidator>

class QLineEdit;

namespace formy {

class OgranicznikDlugosci : public QValidator {
public:
    OgranicznikDlugosci(QLineEdit* pole, int maks);
    State validate(QString& tekst, int& kursor) const override;
    int Maks() const { return maks_; }
    void UstawMaks(int maks) { maks_ = maks; }
    bool Wielkie() const { return wielkie_; }
    void UstawWielkie(bool wielkie) { wielkie_ = wielkie; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLineEdit* pole_;
    int maks_;               // 0: no limit
    bool wielkie_ = false;   // typed letters become capitals
    bool wPisaniu_ = false;  // an input event of the person is being handled
    int przed_ = 0;          // length of the text before that event
};

// Installs (or changes) the limit on the edit; 0 removes it (upper case stays).
void OgraniczDlugosc(QLineEdit* pole, int maks);
// The limit installed, 0 when none.
int DlugoscMaks(const QLineEdit* pole);
// Letters typed or pasted into the edit become capitals; the program's setText stays as given.
// The limit stays.
void WielkieLitery(QLineEdit* pole, bool wlaczone = true);
bool CzyWielkieLitery(const QLineEdit* pole);

}  // namespace formy

#pragma once
// The designs' MaxLength: it limits what the person types or pastes, but a text put in by the
// program (setText) stays whole, and an over-long text can still be shortened. QLineEdit's
// own maxLength cuts setText too, so edits use this validator instead:
//     formy::OgraniczDlugosc(Edit1, 40);
// It tells the person's input from the program's by watching the edit's input events.
#include <QValidator>

class QLineEdit;

namespace formy {

class OgranicznikDlugosci : public QValidator {
public:
    OgranicznikDlugosci(QLineEdit* pole, int maks);
    State validate(QString& tekst, int& kursor) const override;
    int Maks() const { return maks_; }
    void UstawMaks(int maks) { maks_ = maks; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLineEdit* pole_;
    int maks_;
    bool wPisaniu_ = false;  // an input event of the person is being handled
    int przed_ = 0;          // length of the text before that event
};

// Installs (or changes) the limit on the edit; 0 removes it.
void OgraniczDlugosc(QLineEdit* pole, int maks);
// The limit installed, 0 when none.
int DlugoscMaks(const QLineEdit* pole);

}  // namespace formy

#pragma once
// Goods conversion ("Konwersja"): a goods file read in the layout of a source model and put into
// the goods editor's grid in the layout of a target model, for the editor to check and save.
// The lines are converted on the one database worker; its rows are handed to the goods editor
// in one call on the window thread, and the window's timer then shows the editor.
#include <atomic>
#include <memory>
#include <string>

#include "forms/dialog.h"
#include "forms/worker.h"

class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

// 1: a conversion has filled the goods editor, which the timer is still to show.
extern std::atomic<int> KonwersjaZakonczona;

class TForm74 : public formy::Dialog {
    Q_OBJECT
public:
    TForm74();
    ~TForm74() override;

    // The start button: layouts from the radios, the file, then the worker.
    void Start();
    // The timer: shows the goods editor once a conversion has filled it.
    void Timer1Timer();
    // The conversion's run: from its start until its rows are in the goods editor.
    const formy::OperacjaOkna& Operacja() const { return operacja_; }

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QRadioButton* RadioButton9;
    QRadioButton* RadioButton10;
    QProgressBar* ProgressBar1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QTimer* Timer1;

    int ModelZrodla = 0;
    int ModelCelu = 0;
    int LiczbaLinii = 0;
    std::string PlikZrodlowy;

protected:
    void FormShow() override;
    void FormClose() override;
    void hideEvent(QHideEvent* e) override;

private:
    // Shows the filled goods editor over this window; while this window is open (it runs
    // modally) the editor belongs to it, so it stands above it and takes input.
    void PokazEdytorTowarow();
    // The editor is its own window again once this one goes.
    void OddajEdytor();

    formy::OperacjaOkna operacja_;
    std::unique_ptr<formy::PostepPaska> pasek_;
};

extern formy::OknoGlobalne<TForm74> Form74;

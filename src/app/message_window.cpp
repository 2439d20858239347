#include "app/message_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <cstdio>

#include "core/notify.h"
#include "forms/application.h"
#include "forms/colours.h"
#include "forms/controls.h"
#include "forms/text_bridge.h"

formy::OknoGlobalne<TMessageBlox> MessageBlox;

namespace {

QFont Arial(int wysokosc, bool pogrubiona) {
    QFont f("Arial");
    f.setPixelSize(wysokosc);
    f.setBold(pogrubiona);
    return f;
}

// A memo as the design's: no scroll bars, and the text from its very edge (no frame, no margin
// around the document), so that two lines of a message fit the 36 pixels of Memo1.
QPlainTextEdit* Pamiec(QWidget* grupa, const char* nazwa, QRect miejsce, std::uint32_t kolor, QFont czcionka) {
    QPlainTextEdit* m = formy::Notatka(grupa, nazwa, miejsce);
    formy::UstawKolor(m, kolor);
    formy::UstawKolorTekstu(m, formy::clWhite);
    m->setFont(czcionka);
    m->setFrameShape(QFrame::NoFrame);
    m->setLineWidth(0);
    m->setContentsMargins(0, 0, 0, 0);
    m->document()->setDocumentMargin(0);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return m;
}

QLabel* Naglowek(QWidget* grupa, const char* nazwa) {
    QLabel* l = formy::Etykieta(grupa, nazwa, 7, 9, "INFORMACJA");
    l->setFont(Arial(13, true));
    formy::UstawKolorTekstu(l, formy::clBlack);
    l->resize(l->sizeHint());
    return l;
}

// Line ends of the texts become lines of the memo; one at the very end ends the last line and
// adds no empty one, as in the design's memos.
QString Linie(const std::string& cp1250) {
    QString t = formy::DoQt(cp1250);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    if (t.endsWith('\n')) t.chop(1);
    return t;
}

}  // namespace

TMessageBlox::TMessageBlox()
    : Formularz("MessageBlox", "MessageBlox", {350, 250}, {.bezRamki = true, .srodekWlasciciela = true}) {
    // The window has no caption to show; task switchers and the window list show its title,
    // which is the program's name there, not the window's.
    setWindowTitle(QCoreApplication::applicationName());
    GroupBox1 = formy::Grupa(this, "GroupBox1", {0, 0, 350, 250});
    Image1 = formy::Obraz(GroupBox1, "Image1", GroupBox1->rect(), QColor(222, 226, 240), QColor(150, 160, 200));
    Label2 = Naglowek(GroupBox1, "Label2");
    Memo1 = Pamiec(GroupBox1, "Memo1", {14, 55, 322, 36}, 5836043, Arial(11, false));
    Memo2 = Pamiec(GroupBox1, "Memo2", {14, 100, 322, 96}, 5836043, Arial(11, false));
    BitBtn1 = formy::Przycisk(GroupBox1, "BitBtn1", {266, 221, 75, 25}, "OK", QStyle::SP_DialogOkButton);

    GroupBox2 = formy::Grupa(this, "GroupBox2", {12, 258, 330, 190});
    formy::UstawKolor(GroupBox2, formy::clNavy);
    Image2 = formy::Obraz(GroupBox2, "Image2", GroupBox2->rect(), QColor(214, 226, 244), QColor(120, 150, 200));
    Label3 = Naglowek(GroupBox2, "Label3");
    Memo3 = Pamiec(GroupBox2, "Memo3", {12, 48, 301, 101}, 7286809, Arial(13, true));
    BitBtn3 = formy::Przycisk(GroupBox2, "BitBtn3", {246, 161, 75, 25}, "OK", QStyle::SP_DialogOkButton);

    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
}

void TMessageBlox::FormCreate() { UstawRozmiarKlienta(GroupBox1->size()); }

// The OK of the group shown takes the focus, so Enter or Space closes the message as they close
// any message box (a focused button takes them as a click; no button is a default one).
void TMessageBlox::FormShow() { (GroupBox1->isHidden() ? BitBtn3 : BitBtn1)->setFocus(Qt::OtherFocusReason); }

void TMessageBlox::PokazGrupe(QGroupBox* grupa) {
    QGroupBox* inna = grupa == GroupBox1 ? GroupBox2 : GroupBox1;
    inna->hide();
    grupa->show();
    UstawRozmiarKlienta(grupa->size());
    grupa->move(0, 0);
}

void TMessageBlox::PokazBlad(const std::string& komunikat, const std::string& sposob) {
    if (pokazane_) return;
    pokazane_ = true;
    PokazGrupe(GroupBox1);
    Memo1->setPlainText(Linie(komunikat));
    Memo2->setPlainText(Linie(sposob));
    ShowModal();
    pokazane_ = false;
}

void TMessageBlox::PokazInformacje(const std::string& tekst) {
    if (pokazane_) return;
    pokazane_ = true;
    PokazGrupe(GroupBox2);
    Memo3->setPlainText(Linie(tekst));
    ShowModal();
    pokazane_ = false;
}

namespace {

// A message shown in the middle of a device wait (the hourglass is up) is read and answered with
// the ordinary arrow; the hourglass comes back when it closes.
class StrzalkaNaCzasKomunikatu {
public:
    StrzalkaNaCzasKomunikatu() : zmieniony_(QApplication::overrideCursor() != nullptr) {
        if (zmieniony_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~StrzalkaNaCzasKomunikatu() {
        if (zmieniony_) QApplication::restoreOverrideCursor();
    }
    StrzalkaNaCzasKomunikatu(const StrzalkaNaCzasKomunikatu&) = delete;
    StrzalkaNaCzasKomunikatu& operator=(const StrzalkaNaCzasKomunikatu&) = delete;

private:
    bool zmieniony_;
};

class PowiadomieniaOkna : public Powiadomienia {
public:
    void PokazBlad(const std::string& komunikat, const std::string& sposob) override {
        formy::NaWatkuOkienCzekaj([&] {
            StrzalkaNaCzasKomunikatu strzalka;
            if (MessageBlox.Zbudowane())
                MessageBlox->PokazBlad(komunikat, sposob);
            else
                std::fprintf(stderr, "%s\n%s\n", komunikat.c_str(), sposob.c_str());
        });
    }
    void PokazInformacje(const std::string& tekst) override {
        formy::NaWatkuOkienCzekaj([&] {
            StrzalkaNaCzasKomunikatu strzalka;
            if (MessageBlox.Zbudowane())
                MessageBlox->PokazInformacje(tekst);
            else
                std::fprintf(stderr, "%s\n", tekst.c_str());
        });
    }
    // The hourglass belongs to the window thread; a worker's waits do not change it.
    void Zajety(bool wlacz) override {
        if (!formy::NaWatkuOkien() || !qApp) return;
        if (wlacz)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
};

PowiadomieniaOkna g_powiadomienia;

}  // namespace

void PodlaczPowiadomienia(bool wlacz) {
    Powiadomienia* obecne = wlacz ? &g_powiadomienia : nullptr;
    Powiadomienia* poprzednie = UstawPowiadomienia(obecne);
    // Switching off leaves an implementation installed by someone else (a test) alone.
    if (!wlacz && poprzednie != &g_powiadomienia) UstawPowiadomienia(poprzednie);
}

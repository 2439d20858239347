// The bare Qt program the start-up benchmark compares the program with: one dialog of the
// settings window's size with a label and a button, shown, painted once, and the end.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "paint_watch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto* m = pomiar::Malowanie::Obserwuj();
    QDialog d;
    d.resize(376, 269);
    auto* l = new QLabel("Port szeregowy", &d);
    l->move(20, 20);
    auto* b = new QPushButton("OK", &d);
    b->setGeometry(150, 220, 75, 25);
    m->okno = &d;
    m->poMalowaniu = [] {
        pomiar::ZglosMalowanie();
        QCoreApplication::quit();
    };
    d.show();
    return app.exec();
}

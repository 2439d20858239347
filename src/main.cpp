// Kalvaro: service tool for fiscal printers and cash registers.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalvaro");
    QMainWindow okno;
    okno.setWindowTitle("Kalvaro");
    okno.show();
    return app.exec();
}

#pragma once
// Records what Qt itself prints on the terminal (its warnings) while the object lives, instead
// of printing it, so a test can show that an action leaves the terminal quiet.
#include <QString>
#include <QtGlobal>
#include <mutex>
#include <vector>

namespace testy {

class KomunikatyQt {
public:
    KomunikatyQt() {
        std::lock_guard<std::mutex> l(Blokada());
        Biezacy() = this;
        poprzedni_ = qInstallMessageHandler(&Zapisz);
    }
    ~KomunikatyQt() {
        std::lock_guard<std::mutex> l(Blokada());
        qInstallMessageHandler(poprzedni_);
        Biezacy() = nullptr;
    }
    KomunikatyQt(const KomunikatyQt&) = delete;
    KomunikatyQt& operator=(const KomunikatyQt&) = delete;

    std::vector<QString> Teksty() const {
        std::lock_guard<std::mutex> l(Blokada());
        return teksty_;
    }

private:
    static void Zapisz(QtMsgType, const QMessageLogContext&, const QString& tekst) {
        std::lock_guard<std::mutex> l(Blokada());
        if (Biezacy()) Biezacy()->teksty_.push_back(tekst);
    }
    static std::mutex& Blokada() {
        static std::mutex m;
        return m;
    }
    static KomunikatyQt*& Biezacy() {
        static KomunikatyQt* k = nullptr;
        return k;
    }

    QtMessageHandler poprzedni_ = nullptr;
    std::vector<QString> teksty_;
};

}  // namespace testy

#pragma once
// What a program dialog remembers of its loads: which number's record the controls show (and
// whether something was typed since), and the record as the last load left it, put back when a
// write does not succeed.
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace bazy {

// When leaving the number edit loads the number's record into the controls again: always, until
// something is typed into the other controls; after that only when the number has changed since
// the last load. So correcting one field (after a refused or failed write puts the focus back on
// the number) never wipes the others.
class PamiecWczytania {
public:
    explicit PamiecWczytania(QWidget* okno) : okno_(okno) {}
    // Whether leaving the number edit loads now.
    bool Wczytac() const;
    // The number's record was loaded, or the number found free.
    void Wczytano(const QLineEdit* numer);
    // The next leaving loads, whatever was typed (a new showing, a record written, a read that
    // got no answer).
    void Zapomnij();
    // Whether the number the edit holds is the one loaded last (its record read, or found free).
    bool Wczytany(const QLineEdit* numer) const;

private:
    void Sledz(const QLineEdit* numer);

    QWidget* okno_;
    const QLineEdit* numer_ = nullptr;
    std::optional<QString> wczytany_;
    bool wpisano_ = false;
};

// What a write fills from the controls goes back to what it held when the write does not succeed
// (refused, failed, or stopped by a conversion error): the record keeps what the last load left
// there, which tells whether the number is in use and holds the statistics sent as loaded.
class KopiaRekordu {
public:
    explicit KopiaRekordu(std::span<std::string> rekord) : rekord_(rekord), kopia_(rekord.begin(), rekord.end()) {}
    ~KopiaRekordu();
    KopiaRekordu(const KopiaRekordu&) = delete;
    KopiaRekordu& operator=(const KopiaRekordu&) = delete;
    void Zapisany() { zapisany_ = true; }

private:
    std::span<std::string> rekord_;
    std::vector<std::string> kopia_;
    bool zapisany_ = false;
};

}  // namespace bazy

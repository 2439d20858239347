#pragma once
// A limit on the size of files the process writes, as a full disk would set it (also for root),
// for the life of the object. Writes past it fail with EFBIG; the signal they raise is ignored.
#include <csignal>
#include <sys/resource.h>

class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(rlim_t bajty) {
        ::getrlimit(RLIMIT_FSIZE, &poprzedni_);
        sygnal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit maly = poprzedni_;
        maly.rlim_cur = bajty;
        ustawiony_ = ::setrlimit(RLIMIT_FSIZE, &maly) == 0;
    }
    ~LimitRozmiaruPliku() {
        ::setrlimit(RLIMIT_FSIZE, &poprzedni_);
        std::signal(SIGXFSZ, sygnal_);
    }
    LimitRozmiaruPliku(const LimitRozmiaruPliku&) = delete;
    LimitRozmiaruPliku& operator=(const LimitRozmiaruPliku&) = delete;
    bool Ustawiony() const { return ustawiony_; }

private:
    rlimit poprzedni_{};
    void (*sygnal_)(int) = SIG_DFL;
    bool ustawiony_ = false;
};

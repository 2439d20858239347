// The cash-register link check over the simulated register.
#include <gtest/gtest.h>

#include "sim/register_persona.h"
#include "core/device_wait.h"
#include "velmira/status_bytes.h"
#include "velmira_fixture.h"

namespace {

// The register persona is set on the peer after the base setup, so every check in this suite talks
// to it.
class RegisterCheck : public VelmiraTest {
protected:
    void SetUp() override {
        VelmiraTest::SetUp();
        peer.UstawPersone(kasa);
    }
    std::shared_ptr<sim::PersonaKasy> kasa = std::make_shared<sim::PersonaKasy>(1);
};

// A good check sends exactly one clock query frame and records no message.
TEST_F(RegisterCheck, AnsweringRegisterPassesSilently) {
    EXPECT_TRUE(SprawdzKase());
    EXPECT_TRUE(rejestrator.Komunikaty().empty());
    EXPECT_EQ(peer.Odebrane(), "\x1BR$cB8\x1B\\");
}

// Silence gives exactly one message, the no-answer one.
TEST_F(RegisterCheck, SilentRegisterFailsAndIsTold) {
    Cisza();
    peer.UstawZachowanie({0, 1, 0, true, ""});
    EXPECT_FALSE(SprawdzKase());
    const auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, kv::kKomunikatCisza);
}

TEST_F(RegisterCheck, ErrorAnswerFailsAndIsShownOnce) {
    peer.podBlokada([&] { kasa->BladNastepnego("70"); });
    EXPECT_FALSE(SprawdzKase());
    EXPECT_EQ(rejestrator.Komunikaty().size(), 1u);
}

// With the port closed the check fails with the open-port message and no remedy text.
TEST_F(RegisterCheck, ClosedPort) {
    PortKomunikacyjny.Close();
    EXPECT_FALSE(SprawdzKase());
    auto k = rejestrator.Komunikaty();
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].komunikat, "Open port error.");
    EXPECT_EQ(k[0].sposob, "");
}

}  // namespace

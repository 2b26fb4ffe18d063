/*
 * Tests Hizmetler, a registry keyed by interface type: sun<T> offers a pointer for T and reports
 * whether it was taken, and hizmet<T> returns the offered pointer or nullptr.
 */
#include "app/Hizmetler.h"

#include <gtest/gtest.h>

namespace {

struct ISayac {
    virtual ~ISayac() = default;
    virtual int say() = 0;
};

struct IZil {
    virtual ~IZil() = default;
    virtual void cal() = 0;
};

struct Sayac final : ISayac {
    explicit Sayac(int n) : n(n) {}
    int say() override { return n; }
    int n;
};

// One object offering two interfaces, the second one not at the object's own address.
struct IkiHizmet final : ISayac, IZil {
    int say() override { return 7; }
    void cal() override { ++calindi; }
    int calindi = 0;
};

TEST(Hizmetler, AnInterfaceNobodyOffersIsAbsent) {
    app::Hizmetler h;
    EXPECT_EQ(h.hizmet<ISayac>(), nullptr);
    Sayac s(1);
    ASSERT_TRUE(h.sun<ISayac>(&s));
    EXPECT_EQ(h.hizmet<IZil>(), nullptr);
}

TEST(Hizmetler, EachInterfaceAnswersWithItsOwnOffer) {
    app::Hizmetler h;
    IkiHizmet iki;
    ASSERT_TRUE(h.sun<ISayac>(&iki));
    ASSERT_TRUE(h.sun<IZil>(&iki));
    ASSERT_EQ(h.hizmet<ISayac>(), static_cast<ISayac*>(&iki));
    ASSERT_EQ(h.hizmet<IZil>(), static_cast<IZil*>(&iki));
    EXPECT_EQ(h.hizmet<ISayac>()->say(), 7);
    h.hizmet<IZil>()->cal();
    EXPECT_EQ(iki.calindi, 1);
}

// A null offer is refused and registers nothing; after the first real offer, later offers for the
// same interface are refused and the first stays.
TEST(Hizmetler, TheFirstOfferStandsAndNothingIsNoOffer) {
    app::Hizmetler h;
    EXPECT_FALSE(h.sun<ISayac>(nullptr));
    EXPECT_EQ(h.hizmet<ISayac>(), nullptr);
    Sayac ilk(1);
    Sayac ikinci(2);
    EXPECT_TRUE(h.sun<ISayac>(&ilk));
    EXPECT_FALSE(h.sun<ISayac>(&ikinci));
    EXPECT_FALSE(h.sun<ISayac>(nullptr));
    EXPECT_EQ(h.hizmet<ISayac>()->say(), 1);
}

}  // namespace

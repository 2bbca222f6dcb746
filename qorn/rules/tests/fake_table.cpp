#include "fake_table.h"

#include "cards/codes.h"

#include "rules/blackjack.h"
#include "rules/state.h"

#include <algorithm>
#include <sstream>

namespace rules::testing {

std::int16_t FakeTable::runInsuranceDialog() {
    ++insuranceDialogs;
    while (!chipClicks.empty()) {
        std::int16_t chip = chipClicks.front();
        chipClicks.pop_front();
        if (insuranceChipClicked(chip))
            return chip;
    }
    insuranceChipClicked(0);
    return 0;
}

std::string FakeTable::read(Readout r) const {
    auto it = readouts.find(r);
    return it == readouts.end() ? "" : it->second;
}

int FakeTable::countSounds(Sound s) const {
    return int(std::count(sounds.begin(), sounds.end(), s));
}

void TableTest::SetUp() {
    random_.setFallback(0.5);
    core::setRng(&random_);
    resetProgramState();
    resetTableState();
    for (int i = 1; i <= Program.ShoeSize; ++i)
        Program.Shoe[i] = std::int16_t(i);
    setTableView(&view_);
}

void TableTest::TearDown() {
    setTableView(nullptr);
    core::setRng(nullptr);
}

void TableTest::dealHand(const std::string& player, const std::string& dealer,
                         const std::string& later, int coins) {
    std::istringstream ps(player), ds(dealer);
    std::string p1, p2, d1, d2;
    ps >> p1 >> p2;
    ds >> d1 >> d2;
    stackShoe(p1 + " " + d1 + " " + p2 + " " + d2 + " " + later);
    for (int i = 0; i < coins; ++i)
        BetOne();
    ASSERT_EQ(Table.HandActive, 0) << "the stake did not fit";
    Deal();
}

} // namespace rules::testing

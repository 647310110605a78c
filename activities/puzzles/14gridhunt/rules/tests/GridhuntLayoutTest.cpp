/*
 * Checks the twip boxes from GridhuntLayout against hand-worked numbers. Cells run 35 to a row
 * with a 330-twip step, and rows stand 345 twips apart, so cell 700 is in row 19, column 34. The
 * list starts one step below its template and has two aligned columns, and everything fits on the
 * form with the list under the grid.
 */
#include "activities/puzzles/14gridhunt/rules/GridhuntLayout.h"

#include <gtest/gtest.h>

namespace gridhunt::layout {
namespace {

TEST(GridhuntLayout, CellsAndListEntriesStandWhereTheGridPutsThem)
{
    const struct {
        int cell;
        Box box;
    } cells[] = {
        {1, {195, 120, 330, 270}},
        {2, {525, 120, 330, 270}},
        {35, {195 + 34 * 330, 120, 330, 270}},
        {36, {195, 465, 330, 270}},
        {700, {195 + 34 * 330, 120 + 19 * 345, 330, 270}},
    };
    for (const auto& c : cells)
        EXPECT_EQ(cellBox(c.cell), c.box) << "cell " << c.cell;

    // Entry 0 stands one step of 255 + 10 = 265 twips below the template's top.
    EXPECT_EQ(listBox(0), (Box{225, 6975 + 265, 4575, 255}));
    EXPECT_EQ(listBox(4).top, 6975 + 5 * 265);
    EXPECT_EQ(listBox(5), (Box{5000, listBox(0).top, 4575, 255})) << "entries 5..9 line up with 0..4";
    EXPECT_EQ(listBox(9).top, listBox(4).top);
    EXPECT_LE(listBox(4).top + listBox(4).height, kFormHeight);
    EXPECT_LE(cellBox(700).left + cellBox(700).width, kFormWidth);
    EXPECT_LT(cellBox(700).top + cellBox(700).height, kListHead.top) << "the list starts under the grid";
}

}  // namespace
}  // namespace gridhunt::layout

/*
 * Checks the board notation in both directions: a picture built through BoardFixture is described
 * again as the same text, and malformed pictures are refused with a message naming the place or
 * the track.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

class BoardNotationTest : public BoardFixture {};

TEST_F(BoardNotationTest, PictureOfABuiltBoardReadsBackAsTheSameBoard) {
  // 3+300:A2 is tile 3 with modifier 300 at index 2 of track A. The cell .:b0 is in column 2 of
  // row 2, so track b starts at (2, 2).
  const std::string kPicture =
      "1:A0     2:A1     3+300:A2\n"
      ".        .        .:A3\n"
      "203      .:b1     .:b0\n";
  Build(kPicture);
  EXPECT_EQ(Picture(), "\n" + kPicture);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_FALSE(tracks[0]->Looping());
  EXPECT_TRUE(tracks[1]->Looping());
  EXPECT_EQ(tracks[1]->GetPosition(0), Vector2Int(2, 2));
  EXPECT_EQ(Tile(0, 2)->Id(), 203);
  EXPECT_TRUE(Tile(2, 0)->ContainsActiveModifier());
}

TEST(BoardNotation, BadPicturesSayWhere) {
  std::string lError;
  EXPECT_FALSE(BoardNotation::Parse("1 2\n3", &lError));
  EXPECT_EQ(lError, "row 1 has 1 cells, row 0 has 2");
  EXPECT_FALSE(BoardNotation::Parse("1:A0 x", &lError));
  EXPECT_EQ(lError, "row 0, column 1: \"x\" is not a cell");
  EXPECT_FALSE(BoardNotation::Parse(".:A0 .:A2", &lError));
  EXPECT_EQ(lError, "track A has no index 1");
  EXPECT_FALSE(BoardNotation::Parse(".:A0 .:A0", &lError));
  EXPECT_EQ(lError, "track A has index 0 twice");
}

/*
 * Checks where rows, columns, grids and size fitters put their children and how large they make
 * themselves. Most tests build a group of 600 by 400 centred on (500, 500), so spanning 200 to 800
 * across and 300 to 700 up, change a layout's fields, let a frame or a direct update settle it,
 * and compare centres and sizes worked out by hand.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"
#include "tests/ui/ui_fixture.h"

namespace ww {
namespace {

class LayoutTest : public UiFixture {
 protected:
  Ref<Object> Add(Vec2 size) { return Box("item", {0, 0}, size, group); }

  Ref<Object> group = Box("group", {500, 500}, {600, 400});
};

TEST_F(LayoutTest, ARowAlignsTheChildrenThatTakePart) {
  const Ref<Row> row = group->AddComponent<Row>();
  row->spacing = 20;
  row->padding = {{10, 30}, {50, 70}};
  const Ref<Object> first = Add({100, 100});
  // This child and the next two take no part. If one did, the second box would stand 120 further
  // right in the top left case: its width of 100 and a spacing of 20.
  Add({100, 100})->SetActive(false);
  Add({100, 100})->Destroy();
  Add({100, 100})->AddComponent<IgnoreLayout>();
  const Ref<Object> second = Add({200, 40});
  // The expected places are centres, so a pivot in a corner must not shift the box.
  second->transform().pivot = {0, 1};

  // The padding leaves 210 to 750 across and 330 to 630 up. At the top left the first centre is
  // 210 + 50 = 260 and 630 - 50 = 580, the second 210 + 100 + 20 + 100 = 430 and 630 - 20 = 610.
  const std::tuple<Align, Vec2, Vec2> cases[] = {{Align::TopLeft, {260, 580}, {430, 610}},
                                                 {Align::Centre, {370, 480}, {540, 480}},
                                                 {Align::BottomRight, {480, 380}, {650, 350}}};
  for (const auto& [align, firstAt, secondAt] : cases) {
    row->align = align;
    UpdateLayout(*group);
    EXPECT_THAT(CentreOf(first), IsAt(firstAt.x, firstAt.y));
    EXPECT_THAT(CentreOf(second), IsAt(secondAt.x, secondAt.y));
  }
  // And laid out before it shows.
  group->SetActive(false);
  // The loop ended at the bottom right, so the boxes have to move again while the group is
  // inactive.
  row->align = Align::TopLeft;
  UpdateLayout(*group);
  EXPECT_THAT(CentreOf(first), IsAt(260, 580));
  EXPECT_THAT(CentreOf(second), IsAt(430, 610));
}

TEST_F(LayoutTest, ReadsTheShortFormsOfItsFields) {
  // One number pads every side: 100 + 2 * 10 = 120. Of two, the first goes left and right. Of
  // four, the second and the fourth are the vertical ones: 100 + 2 + 4 = 106. An axis that is not
  // fitted keeps its size.
  const std::tuple<Data, Data, Vec2> cases[] = {{true, 10, {120, 120}},
                                                {"x", Data::List{10, 20}, {120, 400}},
                                                {"y", Data::List{1, 2, 3, 4}, {600, 106}}};
  const Ref<Column> column = group->AddComponent<Column>();
  Add({100, 100});
  for (const auto& [fit, padding, size] : cases) {
    // The case before has overwritten the fitted sizes.
    group->transform().SetSize({600, 400});
    column->fit = Read<Axes>(fit, *group);
    column->padding = Read<Padding>(padding, *group);
    Step();
    EXPECT_THAT(group->transform().size(), IsAt(size.x, size.y));
  }
}

TEST_F(LayoutTest, AChildCanBeMovedUntilTheArrangementChanges) {
  group->AddComponent<Column>();
  const Ref<Object> item = Add({100, 100});
  Step();
  item->transform().SetPosition({9, 9});
  Step();
  EXPECT_THAT(CentreOf(item), IsAt(9, 9));
  Add({100, 100});
  Step();
  // Two boxes of 100 now stack around 500, with the first on top.
  EXPECT_THAT(CentreOf(item), IsAt(500, 550));
}

TEST_F(LayoutTest, AGridWrapsAndGrowsWithItsRows) {
  const Ref<Grid> grid = group->AddComponent<Grid>();
  grid->spacing = {30, 10};
  grid->fit = {true, true};
  for (int i = 0; i < 4; ++i) Add({180, 100});
  Step();
  // Three cells fill the width exactly, 3 * 180 + 2 * 30 = 600, so the fourth wraps, and two rows
  // take 2 * 100 + 10 = 210.
  EXPECT_THAT(group->transform().size(), IsAt(600, 210));
  EXPECT_THAT(CentreOf(group->Child(2)), IsAt(710, 555));
  EXPECT_THAT(CentreOf(group->Child(3)), IsAt(290, 445));

  grid->columns = 2;
  grid->cell = {50, 60};
  Step();
  EXPECT_THAT(group->transform().size(), IsAt(130, 130));
  EXPECT_THAT(group->Child(3)->transform().WorldBounds().min, IsAt(515, 435));
}

// The label can wrap only once it has the column's width, and the column can grow only once the
// label has its height. One step must settle both.
TEST_F(LayoutTest, WidthsGoDownAndHeightsComeUpWithinOneFrame) {
  const Ref<Column> column = group->AddComponent<Column>();
  column->stretch = true;
  column->fit = {true, true};
  const Ref<Label> label = Object::Create("text", group)->AddComponent<Label>();
  label->text = "A text that is long enough to need several lines in this column";
  label->object().AddComponent<SizeFitter>()->fit = {.y = true};
  Add({10, 100});
  Step();
  const float height = std::ceil(label->PreferredHeight(600));
  // Makes sure that the text does wrap, or the test would prove little.
  EXPECT_GT(height, 2 * label->fontSize);
  EXPECT_THAT(group->transform().size(), IsAt(600, height + 100));
}

// Each frame settles the layouts that are live then: switched off, on, made or destroyed since.
TEST_F(LayoutTest, EachFrameSettlesTheLayoutsLiveInIt) {
  const Ref<Column> column = group->AddComponent<Column>();
  column->fit = {true, true};
  const Ref<Object> item = Add({100, 100});
  Step();
  EXPECT_THAT(group->transform().size(), IsAt(100, 100));

  column->SetEnabled(false);
  item->transform().SetSize({50, 70});
  Step();
  EXPECT_THAT(group->transform().size(), IsAt(100, 100));
  column->SetEnabled(true);
  Step();
  EXPECT_THAT(group->transform().size(), IsAt(50, 70));

  const Ref<Object> inner = Add({10, 10});
  const Ref<Row> row = inner->AddComponent<Row>();
  row->fit = {true, true};
  Box("cell", {0, 0}, {30, 40}, inner);
  Step();
  // The new row fits its cell of 30 by 40 first. The column then takes the widest child, 50, and
  // the sum of the heights, 70 + 40.
  EXPECT_THAT(group->transform().size(), IsAt(50, 110));
  inner->Destroy();
  Step();
  EXPECT_THAT(group->transform().size(), IsAt(50, 70));
}

TEST_F(LayoutTest, ABubbleFitsItsTextBetweenItsLimits) {
  const Ref<SizeFitter> fitter = group->AddComponent<SizeFitter>();
  const Ref<Label> label = Object::Create("text", group)->AddComponent<Label>();
  fitter->content = label;
  fitter->padding = {Vec2(20), Vec2(20)};
  fitter->minSize = {200, 150};
  fitter->maxWidth = 500;
  label->text = "Hi";
  Step();
  EXPECT_THAT(group->transform().size(), IsAt(200, 150));
  label->text = "Far too much to say for one line of a bubble";
  Step();
  // The width stops at 500, which leaves 500 - 2 * 20 = 460 for the text. The 40 is the padding
  // above and below.
  EXPECT_THAT(group->transform().size(), IsAt(500, std::ceil(label->PreferredHeight(460)) + 40));
}

}  // namespace
}  // namespace ww

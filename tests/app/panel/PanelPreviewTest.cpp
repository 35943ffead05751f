/*
 * Drives a panel's preview zoom and checks the scale reached and whether a change was published.
 */
#include "PanelFixture.h"

namespace quon::test {
namespace {

using PanelPreviewTest = PanelFixture;

TEST_F(PanelPreviewTest, ZoomStepsSetsAndResetsTheScaleWithinItsBounds)
{
    auto panel = makePanel();
    settle(*panel);
    EXPECT_DOUBLE_EQ(panel->previewScale(), 1);
    // The rows share one panel, so each starts where the row before ended: two steps up from 1.25
    // give 1.25 cubed, and set(500) stops at 32, the bound the last check starts from.
    const std::pair<PreviewZoom, double> steps[] = {
        {PreviewZoom::step(1), 1.25},
        {PreviewZoom::step(2), 1.25 * 1.25 * 1.25},
        {PreviewZoom::reset(), 1},
        {PreviewZoom::step(-30), 0.1},
        {PreviewZoom::set(2.5), 2.5},
        {PreviewZoom::set(500), 32},
    };
    for (const auto& [zoom, scale] : steps) {
        published = {};
        panel->zoomPreview(zoom);
        settle(*panel);
        EXPECT_DOUBLE_EQ(panel->previewScale(), scale);
        EXPECT_TRUE(published & PanelModel::previewChanged);
    }
    published = {};
    panel->zoomPreview(PreviewZoom::step(3)); // already the largest: nothing to tell
    settle(*panel);
    EXPECT_FALSE(published & PanelModel::previewChanged);
}

} // namespace
} // namespace quon::test

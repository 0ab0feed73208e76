// The view's mapping between device and document pixels where the pinned band ends.

#include "view/view_mapping.h"

#include <gtest/gtest.h>

using namespace celvo;

namespace {

// Both ways at the edge of the band: its last device pixel shows its last document pixel, the
// next one shows what the scroll brings there, and the first document pixel past the band is
// drawn where the scroll puts it (under the band when scrolled past it), at every zoom.
TEST(ViewMapping, TheFirstPixelPastThePinnedBandScrollsAndTheBandStays) {
    for (int zoom = MIN_ZOOM; zoom <= MAX_ZOOM; ++zoom) {
        for (int scroll : {0, 1, 7, 50}) {
            const ViewAxis axis{zoom, scroll, 32};
            const int band = 32 * zoom;
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", scroll " << scroll);
            ASSERT_EQ(axis.PinnedExtent(), band);
            EXPECT_EQ(axis.ToDocument(band - 1), 31);
            EXPECT_EQ(axis.ToDocument(band), (band + scroll) / zoom);
            EXPECT_EQ(axis.ToDocument(band + zoom - 1), (band + zoom - 1 + scroll) / zoom);
            EXPECT_EQ(axis.ToView(31), 31 * zoom);
            EXPECT_EQ(axis.ToView(32), band - scroll);
            EXPECT_EQ(axis.ToView(33), band + zoom - scroll);
            // Every device pixel of a scrolled document pixel maps back to it.
            for (int doc = 32; doc < 36; ++doc) {
                for (int k = 0; k < zoom; ++k) {
                    const int view = axis.ToView(doc) + k;
                    if (view >= band) {
                        EXPECT_EQ(axis.ToDocument(view), doc) << "device pixel " << view;
                    }
                }
            }
        }
    }
}

} // namespace

// A zoom counts device pixels, so the one kept on a screen of one ratio is scaled to keep the
// cells' size on another; a zoom kept before the ratio was stored counts as kept at ratio 1.
TEST(ViewMapping, AStoredZoomKeepsTheCellsSizeAtAnotherDevicePixelRatio) {
    struct Case {
        int stored;
        double storedRatio, ratio;
        int zoom;
    };
    for (const Case& c :
         {Case{1, 1, 1, 1}, Case{1, 1, 2, 2}, Case{3, 1, 2, 6}, Case{2, 2, 1, 1}, Case{3, 2, 1, 2},
          Case{4, 1, 1.5, 6}, Case{8, 1, 2, 8}, Case{1, 2, 1, 1}, Case{2, 1, 0, 2}}) {
        EXPECT_EQ(ZoomForRatio(c.stored, c.storedRatio, c.ratio), c.zoom)
            << c.stored << " at " << c.storedRatio << " shown at " << c.ratio;
    }
}

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/application/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "support/SceneFixture.h"

namespace {

// Pictures drawn by the real renderer (the suite runs with SDL_VIDEODRIVER=offscreen): one box straight
// ahead of the camera, on a blue background, read back along the screen's middle row.
struct Rgb {
    int r, g, b;
};

constexpr Rgb kBackground{0, 0, 255};
constexpr Rgb kOutline{255, 0, 0};

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// The box's own shading keeps its green well above its red and blue.
bool BoxColoured(Rgb pixel) {
    return pixel.g > pixel.r + 60 && pixel.g > pixel.b + 60;
}

struct PictureCase {
    const char* name;
    float outlineWidth;
    float fillAmount;
};

class RendererPicture : public SceneFixture, public ::testing::WithParamInterface<PictureCase> {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(window.Open(RenderWindow::Options{})) << window.error();
        size = window.drawableSize();
        Screen::width = size.x;
        Screen::height = size.y;
    }

    // Draws the box with `material` and returns the middle row of the picture.
    std::vector<Rgb> MiddleRow(const std::shared_ptr<Material>& material) {
        Build([&](Scene& built) {
            GameObject* eye = built.CreateObject("Camera");
            eye->tag = "MainCamera";
            eye->AddComponent<Camera>()->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
            GameObject* box = built.CreateObject("Box");
            box->transform.SetLocalPosition({0.0f, 0.0f, 5.0f});
            box->AddComponent<MeshRenderer>(Shapes::Box(), material);
        });
        Renderer renderer;
        renderer.Draw(*scene, size);
        const std::vector<uint8_t> pixels = window.ReadPixels();
        std::vector<Rgb> row;
        const size_t rowStart = static_cast<size_t>(size.y / 2) * size.x * 4;
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* pixel = &pixels[rowStart + static_cast<size_t>(x) * 4];
            row.push_back({pixel[0], pixel[1], pixel[2]});
        }
        return row;
    }

    RenderWindow window;
    glm::ivec2 size{0};
};

// The first pixel from `from` on, in steps of `step`, that is not the background (-1 when none is).
int FirstDrawn(const std::vector<Rgb>& row, int from, int step) {
    for (int x = from; x >= 0 && x < static_cast<int>(row.size()); x += step)
        if (!Near(row[x], kBackground))
            return x;
    return -1;
}

// How many outline pixels the row shows from its first drawn pixel on.
int OutlineRun(const std::vector<Rgb>& row, int from, int step) {
    int run = 0;
    for (int x = FirstDrawn(row, from, step);
         x >= 0 && x < static_cast<int>(row.size()) && Near(row[x], kOutline); x += step)
        ++run;
    return run;
}

TEST_P(RendererPicture, TheOutlineRingsTheSilhouetteAndTheFillCutsBothAway) {
    auto material = std::make_shared<Material>(glm::vec4(0.2f, 0.8f, 0.2f, 1.0f), GetParam().outlineWidth);
    material->outlineColor = {1.0f, 0.0f, 0.0f, 1.0f};
    if (GetParam().fillAmount < 1.0f)
        material->SetFloat(Material::kFillAmount, GetParam().fillAmount);
    const std::vector<Rgb> row = MiddleRow(material);
    const int middle = size.x / 2;
    const int last = size.x - 1;
    ASSERT_TRUE(BoxColoured(row[middle - 20])) << "the box's left half is drawn";
    // The outline is as wide as its width in pixels (on this 960-pixel-high screen), and inside it the
    // box begins.
    const int width = static_cast<int>(GetParam().outlineWidth);
    const int leftRun = OutlineRun(row, 0, 1);
    EXPECT_GE(leftRun, width - 1);
    EXPECT_LE(leftRun, width + 1);
    EXPECT_TRUE(BoxColoured(row[FirstDrawn(row, 0, 1) + leftRun + 1]));
    if (GetParam().fillAmount < 1.0f) {
        EXPECT_TRUE(Near(row[middle + 20], kBackground)) << "the box beyond its fill is cut";
        const int rightmost = FirstDrawn(row, last, -1);
        ASSERT_GE(rightmost, 0);
        EXPECT_LE(rightmost, middle + 1) << "and its outline with it";
    } else {
        EXPECT_TRUE(BoxColoured(row[middle + 20]));
        EXPECT_EQ(OutlineRun(row, last, -1), leftRun) << "the ring is as wide on both sides";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RendererPicture,
                         ::testing::Values(PictureCase{"Outlined", 4.0f, 1.0f},
                                           PictureCase{"NoOutline", 0.0f, 1.0f},
                                           PictureCase{"OutlinedHalfFilled", 4.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

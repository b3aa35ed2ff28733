/*
 * Lays out the weapons and hats panels as UI objects and hands back the pointers that the shop
 * logic needs. Build works out each sheet's height from the number of entries, lets BuildSheet
 * make the hidden sheet with its title and close button, and then fills it with upgrade rows or
 * hat cells. The rows and cells only collect their parts in an UpgradeButton or SkinButton view;
 * texts such as prices and levels are left unset here. Hat buttons are bound to their view at
 * once, while a row's buy button gets its listener from ShopSceneBuilder.
 */
#include "scene/ShopPanelBuilder.h"

#include <array>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "scene/PanelParts.h"
#include "ui/ClickableButton.h"
#include "ui/PopPanel.h"
#include "upgrades/SkinButton.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeUIController.h"

namespace {

using UpgradeUIType = UpgradeUIController::UpgradeUIType;

// Reference units of a 540 x 960 portrait screen.
constexpr float kPanelWidth = 504.0f;
// Under the bag bars, so that the character (in the screen's middle) shows below the hat panel and the
// lower half stays free for walking off.
constexpr float kTopMargin = 80.0f;
constexpr float kTitleHeight = 76.0f;
constexpr float kPadding = 18.0f;
const glm::vec2 kRowSize{470.0f, 96.0f};
// 10 more than the row height, which is the gap between two rows.
constexpr float kRowStep = 106.0f;
const glm::vec2 kCellSize{148.0f, 150.0f};
// Three cells of 148 with gaps of 10 take 464 of the panel's 504, which leaves 20 on either side.
constexpr float kCellStep = 158.0f;
constexpr float kCellRowStep = 158.0f;
constexpr int kColumns = 3;
constexpr float kBonusLineHeight = 40.0f;
const glm::vec2 kHealthLineSize{260.0f, 34.0f};
const glm::vec2 kBuySize{150.0f, 64.0f};
const glm::vec2 kCellButtonSize{132.0f, 46.0f};

const glm::vec4 kCloseColour{0.98f, 0.55f, 0.45f, 1.0f};
const glm::vec4 kWearColour{0.55f, 0.72f, 0.98f, 1.0f};
const glm::vec4 kGold{1.0f, 0.84f, 0.35f, 1.0f};

// Indexed by the numeric value of WeaponType, so the order has to follow that enum, and a new kind
// needs its name here before an upgrade may use it.
constexpr std::array<const char*, 4> kWeaponNames{"Pistol", "SMG", "Rifle", "Shotgun"};

// The sheet hangs from the top margin; children place from its centre.
GameObject* BuildSheet(Scene& scene, GameObject& canvas, const char* name, float height, UpgradeUIType type,
                       Animator*& anims) {
    // The holder covers the whole canvas and carries the Animator and PopPanel, while the sheet
    // below it is the part that gets hidden. The Animator also goes out through the anims
    // reference, for the controller that opens and closes the panel.
    GameObject* holder = scene.CreateObject(name, &canvas);
    holder->AddComponent<UIRect>()->Stretch();
    anims = holder->AddComponent<Animator>();
    PopPanel::Define(*anims);
    GameObject* sheet = scene.CreateObject("Sheet", holder);
    auto* rect = sheet->AddComponent<UIRect>();
    // Anchor and pivot both sit at the top centre, and y grows downwards, so kTopMargin pushes the
    // sheet down from the screen's upper edge.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {kPanelWidth, height};
    rect->anchoredPosition = {0.0f, kTopMargin};
    PanelParts::AddRounded(*sheet, PanelParts::kCream);
    auto* pop = holder->AddComponent<PopPanel>();
    pop->anims = anims;
    pop->panel = rect;
    // Children are placed from the sheet's centre, so its upper edge lies at minus half the
    // height. For a sheet 518 high that is -259, and the title, 76 high, gets its centre at -221.
    const float top = -height * 0.5f;
    PanelParts::AddLabel(scene, *sheet, "Title", {kPanelWidth, kTitleHeight},
                         {0.0f, top + kTitleHeight * 0.5f}, 44.0f)
        ->text = type == UpgradeUIType::Weapons ? "WEAPONS" : "HATS";
    // The controller is looked up when the button is pressed, because ShopSceneBuilder creates it
    // only after the panels. Without one the press does nothing.
    ClickableButton* close =
        PanelParts::AddButton(scene, *sheet, "Close", glm::vec2(56.0f),
                              {kPanelWidth * 0.5f - 44.0f, top + 40.0f}, kCloseColour, [type] {
                                  if (UpgradeUIController::instance)
                                      UpgradeUIController::instance->SetActiveUI(type, false);
                              });
    PanelParts::AddLabel(scene, *close->gameObject, "Caption", glm::vec2(56.0f), {}, 34.0f)->text = "X";
    // The panel starts closed. Only the sheet is switched off, so the Animator and PopPanel stay
    // on an active object.
    sheet->SetActive(false);
    return sheet;
}

// A sign standing where the buy button would: "next world", "max", "worn".
GameObject* AddSign(Scene& scene, GameObject& parent, const char* name, const char* text, glm::vec2 size,
                    glm::vec2 position, glm::vec4 colour, float fontSize) {
    GameObject* sign = PanelParts::Place(scene, parent, name, size, position);
    // The background takes no raycasts, so a sign does not act as a press target.
    PanelParts::AddRounded(*sign, colour)->raycastTarget = false;
    PanelParts::AddLabel(scene, *sign, "Caption", size, {}, fontSize)->text = text;
    return sign;
}

// The label has the button's size and sits at its centre. Its text stays unset until the view
// writes the price.
TextLabel* AddPriceLabel(Scene& scene, GameObject& button, glm::vec2 size) {
    return PanelParts::AddLabel(scene, button, "Price", size, {}, 30.0f);
}

}  // namespace

ShopPanelBuilder::Panels ShopPanelBuilder::Build(Scene& scene, const std::vector<UpgradeContent>& upgrades,
                                                 const std::vector<HatContent>& hats) {
    GameObject* canvas = scene.CreateObject("ShopCanvas");
    canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    Panels panels;

    // Title, one step per row and the lower padding. Four upgrades give 76 + 4 * 106 + 18 = 518;
    // an empty table still gives a sheet of 94 with its title.
    const float weaponsHeight = kTitleHeight + kRowStep * static_cast<float>(upgrades.size()) + kPadding;
    GameObject* weapons = BuildSheet(scene, *canvas, "WeaponsPanel", weaponsHeight, UpgradeUIType::Weapons,
                                     panels.weaponsCanvasAnims);
    for (size_t i = 0; i < upgrades.size(); ++i) {
        // The added half step puts the row in the middle of its slot. In the sheet of 518 the
        // first row lands at -259 + 76 + 53 = -130 and the fourth at 188.
        const float y = -weaponsHeight * 0.5f + kTitleHeight + kRowStep * (static_cast<float>(i) + 0.5f);
        // Pushed in table order, since ShopSceneBuilder pairs rows and upgrades by index.
        panels.upgradeButtons.push_back(BuildUpgradeRow(scene, *weapons, upgrades[i], y));
    }

    // Integer division rounded up: 6 hats need 2 rows, 7 need 3, and none need 0.
    const int rows = (static_cast<int>(hats.size()) + kColumns - 1) / kColumns;
    const float hatsHeight =
        kTitleHeight + kBonusLineHeight + kCellRowStep * static_cast<float>(rows) + kPadding;
    GameObject* hatsSheet =
        BuildSheet(scene, *canvas, "HatsPanel", hatsHeight, UpgradeUIType::Hats, panels.hatsCanvasAnims);
    // The upper edge of the first hat row, below the title and the health line. With 6 hats the
    // sheet is 450 high and this is -225 + 76 + 40 = -109.
    const float gridTop = -hatsHeight * 0.5f + kTitleHeight + kBonusLineHeight;
    // The health line writes white and green, so it stands on an ink pill.
    GameObject* line = PanelParts::Place(scene, *hatsSheet, "HealthLine", kHealthLineSize,
                                         {0.0f, gridTop - kBonusLineHeight * 0.5f});
    auto* pill = PanelParts::AddRounded(*line, PanelParts::kInk);
    // A radius of half the height makes the ends full half circles.
    pill->cornerRadius = kHealthLineSize.y * 0.5f;
    pill->raycastTarget = false;
    panels.bonusText = PanelParts::AddLabel(scene, *line, "Text", kHealthLineSize, {}, 28.0f);
    panels.bonusText->color = PanelParts::kCream;
    // The grid shares the sheet's size and centre, so cells can use the sheet's coordinates. It is
    // a separate object so that its children are the hat cells alone, in shop order.
    GameObject* grid = PanelParts::Place(scene, *hatsSheet, "Hats", {kPanelWidth, hatsHeight}, {});
    panels.buttonsTransform = &grid->transform;
    for (size_t id = 0; id < hats.size(); ++id) {
        const int column = static_cast<int>(id) % kColumns;
        const int row = static_cast<int>(id) / kColumns;
        SkinButton* cell = BuildHatCell(scene, *grid, hats[id], static_cast<int>(id));
        // Columns 0, 1 and 2 land at -158, 0 and 158. The column - 1 centres exactly three
        // columns, so a change of kColumns must change it too. An incomplete last row fills from
        // the left.
        cell->GetComponent<UIRect>()->anchoredPosition = {
            kCellStep * static_cast<float>(column - 1),
            gridTop + kCellRowStep * (static_cast<float>(row) + 0.5f)};
    }
    return panels;
}

UpgradeButton* ShopPanelBuilder::BuildUpgradeRow(Scene& scene, GameObject& panel,
                                                 const UpgradeContent& upgrade, float y) {
    GameObject* row = PanelParts::Place(scene, panel, "Upgrade", kRowSize, {0.0f, y});
    auto* view = row->AddComponent<UpgradeButton>();
    view->bgImage = PanelParts::AddRounded(*row, PanelParts::kCream);
    view->bgImage->raycastTarget = false;
    // The fields named Sprite receive colours: the view gets one background colour for the active
    // state and one for the inactive state.
    view->bgImageActiveSprite = PanelParts::kCream;
    view->bgImageDActiveSprite = PanelParts::kGrey;

    GameObject* icon = PanelParts::Place(scene, *row, "Icon", glm::vec2(76.0f), {-182.0f, 0.0f});
    view->icoImage = icon->AddComponent<UIImage>();
    view->icoImage->shape = UIImage::Shape::Sprite;
    view->icoImage->raycastTarget = false;
    // Positive y points down, so the level badge overlaps the picture's lower right corner.
    GameObject* badge = PanelParts::Place(scene, *row, "Level", glm::vec2(38.0f), {-150.0f, 26.0f});
    auto* badgeImage = PanelParts::AddRounded(*badge, kGold);
    badgeImage->shape = UIImage::Shape::Circle;
    badgeImage->raycastTarget = false;
    view->levelText = PanelParts::AddLabel(scene, *badge, "Text", glm::vec2(38.0f), {}, 24.0f);

    PanelParts::AddLabel(scene, *row, "Name", {170.0f, 36.0f}, {-42.0f, -18.0f}, 30.0f)->text =
        kWeaponNames[static_cast<size_t>(upgrade.weaponType)];
    view->dpsText = PanelParts::AddLabel(scene, *row, "Dps", {170.0f, 30.0f}, {-42.0f, 20.0f}, 24.0f);

    // The arrow spans 43 to 73 from the row's centre, exactly the space between the name label's
    // right edge and the buy button's left edge.
    GameObject* arrow = PanelParts::Place(scene, *row, "Arrow", glm::vec2(30.0f), {58.0f, 0.0f});
    auto* arrowImage = arrow->AddComponent<UIImage>();
    arrowImage->shape = UIImage::Shape::Sprite;
    arrowImage->sprite = "arrow";
    arrowImage->color = PanelParts::kBuyGreen;
    arrowImage->raycastTarget = false;
    view->upgradeArrowObj = arrow;

    // The buy button and both signs share this place and size, so the view has to show just one of
    // them at a time.
    const glm::vec2 buyAt{148.0f, 0.0f};
    // The shop binds the press to its upgrade entry.
    ClickableButton* buy =
        PanelParts::AddButton(scene, *row, "Buy", kBuySize, buyAt, PanelParts::kBuyGreen, {});
    // ShopSceneBuilder starts from this UIButton to find the ClickableButton on the same object,
    // so both must stay together.
    view->upgradeButton = buy->GetComponent<UIButton>();
    view->buttonImage = buy->GetComponent<UIImage>();
    view->buttonImageActiveSprite = PanelParts::kBuyGreen;
    view->buttonImageDActiveSprite = PanelParts::kGrey;
    view->priceText = AddPriceLabel(scene, *buy->gameObject, kBuySize);
    view->onNextStageObj =
        AddSign(scene, *row, "NextWorld", "Next world", kBuySize, buyAt, PanelParts::kGrey, 24.0f);
    view->maxedObj = AddSign(scene, *row, "Max", "MAX", kBuySize, buyAt, kGold, 32.0f);
    return view;
}

SkinButton* ShopPanelBuilder::BuildHatCell(Scene& scene, GameObject& grid, const HatContent& hat, int id) {
    // The position is left at zero because Build sets anchoredPosition once it knows the column
    // and row.
    GameObject* cell = PanelParts::Place(scene, grid, "Hat", kCellSize, {});
    auto* view = cell->AddComponent<SkinButton>();
    // The index in the hat table. BuildSkins numbers its SkinData entries the same way, which is
    // how a cell and its data match.
    view->skinID = id;
    view->bgImage = PanelParts::AddRounded(*cell, PanelParts::kCream);
    view->bgImage->raycastTarget = false;
    view->bgImageActiveSprite = PanelParts::kCream;
    view->bgImageDActiveSprite = PanelParts::kGrey;

    GameObject* icon = PanelParts::Place(scene, *cell, "Icon", glm::vec2(48.0f), {0.0f, -44.0f});
    // The hat table gives a colour without alpha, so full opacity is added.
    view->icoImage = PanelParts::AddRounded(*icon, glm::vec4(hat.colour, 1.0f));
    view->icoImage->shape = UIImage::Shape::Circle;
    view->icoImage->raycastTarget = false;
    view->statText = PanelParts::AddLabel(scene, *cell, "Stat", {kCellSize.x, 28.0f}, {0.0f, 2.0f}, 24.0f);

    const glm::vec2 buttonAt{0.0f, 44.0f};
    // The handler holds a WeakRef, so a press after the view is gone is ignored instead of
    // reaching a dead object.
    ClickableButton* buy = PanelParts::AddButton(scene, *cell, "Buy", kCellButtonSize, buttonAt,
                                                 PanelParts::kBuyGreen, [owner = WeakRef<SkinButton>(view)] {
                                                     if (owner)
                                                         owner->Buy();
                                                 });
    view->upgradeButtonObj = buy->gameObject;
    view->upgradeButton = buy->GetComponent<UIButton>();
    view->buttonImage = buy->GetComponent<UIImage>();
    view->buttonImageActiveSprite = PanelParts::kBuyGreen;
    view->buttonImageDActiveSprite = PanelParts::kGrey;
    view->priceText = AddPriceLabel(scene, *buy->gameObject, kCellButtonSize);

    // Lies exactly over the buy button, as the worn sign does. The view receives all three
    // objects, so that it can switch between them.
    ClickableButton* wear = PanelParts::AddButton(scene, *cell, "Wear", kCellButtonSize, buttonAt,
                                                  kWearColour, [owner = WeakRef<SkinButton>(view)] {
                                                      if (owner)
                                                          owner->Equip();
                                                  });
    PanelParts::AddLabel(scene, *wear->gameObject, "Caption", kCellButtonSize, {}, 28.0f)->text = "Wear";
    view->equipButtonObj = wear->gameObject;
    view->selectedObj = AddSign(scene, *cell, "Worn", "Worn", kCellButtonSize, buttonAt, kGold, 28.0f);
    return view;
}

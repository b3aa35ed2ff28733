#pragma once

#include <vector>

#include "scene/ShopContent.h"

class Animator;
class GameObject;
class Scene;
class SkinButton;
class TextLabel;
class Transform;
class UpgradeButton;

// The two shop panels on their own canvas, each a sheet along the bottom of the portrait screen that
// pops in and out (PopPanel) and has a close button: the weapons panel with one row per upgrade (the
// weapon's picture and name, level, damage per second, and a buy button with the price, or the "next
// world" or "max" sign), and the hat panel with the health line over a grid of hats (picture, health
// bonus, and a buy button with the price, a wear button or the "worn" sign).
class ShopPanelBuilder {
  public:
    static constexpr int kSortingOrder = 50;  // over the game's interface, under the pause menu

    struct Panels {
        Animator* weaponsCanvasAnims = nullptr;
        Animator* hatsCanvasAnims = nullptr;
        std::vector<UpgradeButton*> upgradeButtons;  // in the upgrades' order
        Transform* buttonsTransform = nullptr;       // holds the hat entries in shop order
        TextLabel* bonusText = nullptr;
    };

    static Panels Build(Scene& scene, const std::vector<UpgradeContent>& upgrades,
                        const std::vector<HatContent>& hats);

  private:
    static UpgradeButton* BuildUpgradeRow(Scene& scene, GameObject& panel, const UpgradeContent& upgrade,
                                          float y);
    static SkinButton* BuildHatCell(Scene& scene, GameObject& grid, const HatContent& hat, int id);
};

# Unity builds for the game's library (BRICKHAUL_UNITY_BUILD, on in the ci, asan and web presets): a
# cold build spends most of its time reading the same headers, once per source; compiling sixteen
# sources as one reads them once. Sources are joined in the order of the list, so two sources that both
# define a helper of the same name for their own use (in an anonymous namespace, or static) would clash
# in one compile. The sources below define a name that an earlier source also defines, and compile
# alone. A new clash shows as a "redefinition" or "ambiguous" error in a unity build only: add the later
# source of the two here (or give one of the helpers its own name).
option(BRICKHAUL_UNITY_BUILD "Compile the game's library as unity sources" OFF)

set(BRICKHAUL_UNITY_ALONE
    src/app/AutoplayRoomGoals.cpp
    src/combat/PlayerShooter.cpp
    src/combat/Weapon.cpp
    src/loot/Exchanger.cpp
    src/loot/LootData.cpp
    src/loot/LootLoader.cpp
    src/platform/application/FrameLoop.cpp
    src/platform/navigation/NavMeshCrowd.cpp
    src/platform/navigation/NavMeshData.cpp
    src/platform/navigation/NavMeshGeometryCollector.cpp
    src/platform/physics/PhysicsShapes.cpp
    src/platform/physics/PhysicsWorldImpl.cpp
    src/platform/render/Renderer.cpp
    src/platform/render/Shapes.cpp
    src/platform/render/SpriteAtlas.cpp
    src/platform/render/WeaponPictures.cpp
    src/platform/store/PreferenceStore.cpp
    src/platform/ui/imgui/InterfacePainter.cpp
    src/player/PlayerAnimsController.cpp
    src/player/PlayerController.cpp
    src/player/VJHandler.cpp
    src/scene/ChestSceneBuilder.cpp
    src/scene/CombatContentReaders.cpp
    src/scene/EnemyBuilder.cpp
    src/scene/EnemyContentReaders.cpp
    src/scene/ExchangerSceneBuilder.cpp
    src/scene/GameContentReader.cpp
    src/scene/HatBuilder.cpp
    src/scene/IndicatorsBuilder.cpp
    src/scene/JsonReader.cpp
    src/scene/LevelSceneBuilder.cpp
    src/scene/LootSceneBuilder.cpp
    src/scene/PillBarBuilder.cpp
    src/scene/PlayerBuilder.cpp
    src/scene/PropBehaviourReader.cpp
    src/scene/PropBehavioursBuilder.cpp
    src/scene/RoomFurnitureBuilder.cpp
    src/scene/RoomSceneBuilder.cpp
    src/scene/ShapeKindContent.cpp
    src/scene/ShopPanelBuilder.cpp
    src/scene/ShopSpotsBuilder.cpp
    src/scene/TurretSceneBuilder.cpp
    src/scene/WorldPlayabilityCheck.cpp
    src/scene/WorldSceneBuilder.cpp
    src/ui/GameSounds.cpp
    src/upgrades/SkinsController.cpp
    src/upgrades/UpgradesController.cpp
    src/world/Room.cpp
)

function(brickhaul_unity_build target)
    if(NOT BRICKHAUL_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    # GCC takes the unity source for the main file and warns about the joined sources' own types in
    # coroutine frames as if a header used them.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    list(TRANSFORM BRICKHAUL_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/)
    set_source_files_properties(${BRICKHAUL_UNITY_ALONE} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

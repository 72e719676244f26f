#include "tests/game/play/game_control_fixture.h"

#include "platform/device/device.h"

namespace Purrbit::Testing {
namespace {

/// Tall enough that a cat on the ground touches it, and low enough to jump over.
constexpr Vector2 BodySize{0.3f, 0.8f};

Template Placed(const std::string& name, bool scores) {
    return Template(name, [scores](SceneObject& root) {
        SceneObject& skin = root.CreateChild("Body");
        skin.SetLocalPosition(0, RunGeometry::GroundRadius + BodySize.y / 2);
        skin.AddComponent<Collider>(ColliderShape::Box(BodySize), ColliderKind::Trigger);
        if (!scores) return;
        skin.SetTag(Tags::Enemy);
        root.AddComponent<EnemyClassic>({.enemyName = EnemysNames::WoodStick,
                                         .parentTransform = root,
                                         .skin = skin,
                                         .skeletonAnimator = skin.AddComponent<SkeletonRenderer>(),
                                         .catDeathAnimation = skin.AddComponent<Animator>()});
    });
}

}  // namespace

Template ScoringEnemy(const std::string& name) {
    return Placed(name, true);
}

Template Harmless(const std::string& name) {
    return Placed(name, false);
}

LevelDefinition Level(int globalId, float speed, std::vector<PlacedObject> objects) {
    LevelDefinition level(fmt::format("Level{}", globalId));
    level.globalId = globalId;
    level.speedMain = speed;
    for (PlacedObject& placed : objects) {
        level.enemys.push_back(
            {.absoluteAngle = placed.absoluteAngle, .enemy = std::move(placed.object), .id = std::move(placed.id)});
    }
    return level;
}

std::vector<LevelDefinition> Levels(int count, float speed, int first) {
    std::vector<LevelDefinition> levels;
    for (int i = 0; i < count; ++i) {
        levels.push_back(Level(first + i, speed, {{ScoringEnemy(), 0}, {Harmless(), 30}}));
    }
    return levels;
}

PlanetDefinitions GameControlTest::Planets(std::vector<LevelDefinition> levels,
                                           std::vector<LevelTrajectoryDefinitions> arcs) {
    PlanetDefinition first{.id = DbEntityId("One")};
    first.planetLevelsDefinition.levels = std::move(levels);
    first.trajectoryDefinition.trajectories = std::move(arcs);
    PlanetDefinition second{.id = DbEntityId("Two")};
    second.planetLevelsDefinition.levels = {Level(100, 60, {})};
    return PlanetDefinitions({first, second});
}

GameControlTest::GameControlTest(std::vector<LevelDefinition> levels, std::vector<LevelTrajectoryDefinitions> arcs)
    : levels(levels),
      planets(Planets(std::move(levels), std::move(arcs))),
      screens(Install().Resolve<IScreenManager>()),
      runState(screens),
      parallax(Parallax()),
      audio(root.CreateChild("Audio").AddComponent<AudioManager>(
          AudioManager::References{.nextLevelSource = nextLevelSound,
                                   .fishSource = fishSound,
                                   .fallSource = fallSound,
                                   .nextPlanetSound = Assets().Get<AudioClip>("planet_next"),
                                   .endFishSound = Assets().Get<AudioClip>("fish_take_2"),
                                   .catMyawList = {Assets().Get<AudioClip>("meow_01")},
                                   .takeFishSound = {Assets().Get<AudioClip>("fish_take_1")}})),
      enemyAudio(root.CreateChild("EnemyAudio")
                     .AddComponent<EnemyAudioManager>(EnemyAudioManager::References{
                         .enemyAudioSource = root.CreateChild("Near").AddComponent<AudioSource>(),
                         .lowEnemyAudioSource = root.CreateChild("Low").AddComponent<AudioSource>(),
                         .deathAudioSource = root.CreateChild("DeathSound").AddComponent<AudioSource>()})),
      planetChange(PlanetChange()),
      analytics(analyticsManager, Core(), project.Resolve<IFinanceModel>()),
      openMenu({worldCamera}, runState, parallax, {animator}, screens),
      buyPlanet(planetChange, *root.GetComponentInChildren<BlackWhiteEffect>(), catAnimations, Finance(), screens,
                model, Profile(), planets),
      control(MakeControl()) {
    mesh.SetSortingOrder(CatJumpAndDeath::NormalSortingOrder);
    fallSound.SetClip(Assets().Get<AudioClip>("cat_fall"));
    audio.Inject(sounds, character);
    Profile().Load();
    model.LoadSegment(nullptr);
    model.OpenPlanet(DbEntityId("One"));
    model.SetCurrentLevelAndCheckPoint(1);
    planet.SetTag(Tags::Planet);
    planet.AddComponent<Collider>(ColliderShape::Circle(Ground));
    duplicate.SetLocalPosition({PlanetChangeControl::PlanetSpacing, 0, 0});
    head.SetLocalPosition(0, Ground);
    high.SetLocalPosition(0, 0.4f);
    flag.SetEnabled(false);
    tutor1.SetActive(false);
    tutor2.SetActive(false);
    screens.Register(checkpointScreen);
    uiStates =
        control.StateChanged.Subscribe([this](GameControl::GameUIState state) { heardUiStates.push_back(state); });
    RunFrames(2);
    Calls().clear();
}

GameControlTest::~GameControlTest() {
    root.Destroy();
    RunFrames();
}

Container& GameControlTest::Install() {
    Device::SetDataFolder(data.Path());
    project.Bind<EconomyTesting::DeviceClock>().AsInterfaces();
    project.Bind<NoProfile>().As<IProfileInitializer>();
    ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(project));
    Profile().LateResolve(project);
    Finance().LateResolve(project);
    return project;
}

SceneObject& GameControlTest::Scenery() {
    return root.CreateChild("Scenery");
}

ParallaxController& GameControlTest::Parallax() {
    SceneObject& scenery = Scenery();
    const auto piece = [&scenery](const std::string& name) {
        SceneObject& parent = scenery.CreateChild(name);
        return ParallaxController::Piece{parent, parent.CreateChild("Picture").AddComponent<SpriteRenderer>()};
    };
    const auto layer = [&piece](float speed, const std::string& name) {
        return ParallaxController::Layer{.speed = speed, .pieces = {piece(name + "1"), piece(name + "2")}};
    };
    return scenery.AddComponent<ParallaxController>(
        ParallaxController::References{.ground = scenery.CreateChild("Ground").AddComponent<SpriteRenderer>(),
                                       .static1 = scenery.CreateChild("Horizon").AddComponent<SpriteRenderer>(),
                                       .staticTransformParent = scenery.CreateChild("Still"),
                                       .layers = {layer(1, "Near"), layer(2, "Middle"), layer(3, "Far")}});
}

PlanetChangeControl& GameControlTest::PlanetChange() {
    SceneObject& scenery = Scenery();
    auto& clouds = scenery.AddComponent<CloudController>(CloudController::References{
        .cloudParent = scenery.CreateChild("Clouds"), .dublicateCloudParent = scenery.CreateChild("SpareClouds")});
    auto& background =
        scenery.AddComponent<SetBackGroundComponents>({scenery.CreateChild("Sky").AddComponent<UIGradient>()});
    auto& gray = scenery.AddComponent<BlackWhiteEffect>({scenery.CreateChild("Gray").AddComponent<BW>()});
    SceneObject& moon = scenery.CreateChild("Moon");
    return scenery.AddComponent<PlanetChangeControl>(
        PlanetChangeControl::References{.planet = {planet, planetPicture},
                                        .dublicate = {duplicate, duplicatePicture},
                                        .checkPointImage = flag,
                                        .backGround = background,
                                        .blackWhiteEffect = gray,
                                        .cloudController = clouds,
                                        .paralaxController = parallax,
                                        .moon = {moon, moon.AddComponent<SpriteRenderer>()},
                                        .winterPart = scenery.CreateChild("Winter"),
                                        .gift = scenery.CreateChild("Gift").AddComponent<SkeletonRenderer>(),
                                        .cat = {cat, head, cat, picture, body, animator}});
}

GameControl& GameControlTest::MakeControl() {
    cat.AddComponent<Senses>().character = &character;
    auto& made =
        root.CreateChild("GameControl")
            .AddComponent<GameControl>(GameControl::References{.character = character,
                                                               .characterRigidbody = body,
                                                               .collider = catCollider,
                                                               .animator = animator,
                                                               .meshRendererCat = mesh,
                                                               .lineRenderer = trail,
                                                               .catVisibleTransform = picture,
                                                               .headChar = head,
                                                               .catJumpAndDeath = catAnimations,
                                                               .highCheckDistancePoint = high,
                                                               .lowCheckDistancePoint = low,
                                                               .enemyParent = enemyParent,
                                                               .enemySystemSceneObject = enemySystem,
                                                               .planetTransform = planet,
                                                               .planetSpriteRenderer = planetPicture,
                                                               .planetDublicateTransform = duplicate,
                                                               .planetDublecateSpriteRenderer = duplicatePicture,
                                                               .transformCheck = flagTurn,
                                                               .spCheckPoint = flag,
                                                               .checkPointController = checkPoint,
                                                               .jumpCurve = Curve{{0, 0, 4}, {0.5f, 1}, {1, 0, -4}},
                                                               .tutor1part = tutor1,
                                                               .tutor2part = tutor2});
    made.Inject(Finance(), openMenu, parallax, planetChange, runState, screens, screenPlaces, analytics, audio,
                enemyAudio, model, Profile(), history, Core(), buyPlanet, {uiCamera}, {worldCamera}, adverts);
    checkPoint.Inject(made);
    catAnimations.Inject(model);
    return made;
}

void GameControlTest::Play() {
    control.StartPlayLevel();
    RunFrames();
}

void GameControlTest::PlayAt(int level, int checkPoint) {
    model.SetCurrentLevelAndCheckPoint(checkPoint);
    while (model.CurrentLevel() < level) model.CompleteCurrentLevel();
    control.RestartLevel();
    RunFrames();
}

void GameControlTest::TurnTo(float degrees) {
    RunUntil([this, degrees] { return std::abs(control.PlanetAngle()) >= degrees; });
}

void GameControlTest::JumpHigh() {
    Tap();
    RunUntil([this] { return body.VerticalVelocity() < 2; });
}

void GameControlTest::RunUntilLanded() {
    RunUntil([this] { return !control.IsFly(); });
}

std::vector<SceneObject*> GameControlTest::LevelObjects() const {
    return enemyParent.Children();
}

void GameControlTest::Score() {
    for (SceneObject* object : LevelObjects()) {
        if (auto* enemy = object->GetComponent<EnemyClassic>(); enemy && !object->Name().ends_with("(scored)")) {
            object->SetName(object->Name() + " (scored)");
            enemy->Points.Raise();
            return;
        }
    }
    ADD_FAILURE() << "no enemy is left to score";
}

void GameControlTest::FinishSlide() {
    RunUntil([this] { return State() == RunStateType::Play && LevelObjects().size() > 0; });
}

void GameControlTest::Die(EnemysNames kind) {
    character.OnDeath.Raise(lose, kind);
    catAnimations.EndLoseAnimation.Raise();
    RunFrames();
}

void GameControlTest::TakeScreenErrors() {
    for (const std::string& error : TakeErrors()) {
        EXPECT_THAT(error, AnyOf(HasSubstr("MainScreen"), HasSubstr("CountdownScreen")));
    }
}

int GameControlTest::Saves() const {
    return static_cast<int>(std::ranges::count(LogLines(), std::string("[PlayerProfileService] Save")));
}

}  // namespace Purrbit::Testing

/*
 * Builds a playable run without the real scenes: levels and planets made in code, a scene tree
 * with the cat, planets, flag and sounds, and the game control wired to all of it. The constructor
 * binds the services first, then creates the components, and injects those that refer to each
 * other last. Tests then drive the run through helpers that start a level, jump, score or die, and
 * wait on conditions instead of fixed times where they can. What happened is read back from the
 * analytics file, the log and the audio sources, and Forget moves the starting point for the
 * analytics.
 */
#include "tests/game/play/game_control_fixture.h"

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/assets/catalog_asset_provider.h"
#include "framework/client/sound/scene_sound_manager.h"
#include "framework/client/startup/async_initializable.h"
#include "platform/assets/asset_catalog.h"
#include "platform/device/device.h"
#include "platform/runtime/files.h"
#include "platform/scene/scene_manager.h"

namespace Purrbit::Testing {
namespace {

/// Tall enough that a cat on the ground touches it, and low enough to jump over.
constexpr Vector2 BodySize{0.3f, 0.8f};

// Builds a level object whose root holds a trigger box. Both kinds have the box, but a harmless
// one gets neither the enemy tag nor the enemy component. The flag is captured by value, because
// the template can run the function after this one has returned.
Template Placed(const std::string& name, bool scores) {
    return Template(name, [scores](SceneObject& root) {
        SceneObject& skin = root.CreateChild("Body");
        // The box is centred on its object, so it is raised by half its height: 0.4 above the
        // ground radius puts the lower edge of a 0.8 box on the ground.
        skin.SetLocalPosition(0, RunGeometry::GroundRadius + BodySize.y / 2);
        skin.AddComponent<Collider>(ColliderShape::Box(BodySize), ColliderKind::Trigger);
        if (!scores) return;
        skin.SetTag(Tags::Enemy);
        // The component goes on the root and not on the skin, since Score looks for it on the
        // level object itself.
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

// Makes a level named after its id, so 31 becomes Level31. The objects are taken by value and
// their templates and ids moved out, which is why the loop needs a reference that is not const.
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

// Gives count levels with ids that follow each other: Levels(12, 60, 31) runs from 31 to 42. Each
// has a scoring enemy at 0 degrees and a harmless object at 30, so a test can tell from the number
// of objects how far a level has come.
std::vector<LevelDefinition> Levels(int count, float speed, int first) {
    std::vector<LevelDefinition> levels;
    for (int i = 0; i < count; ++i) {
        levels.push_back(Level(first + i, speed, {{ScoringEnemy(), 0}, {Harmless(), 30}}));
    }
    return levels;
}

// Puts the levels under test on the first planet, One, and gives the game a second one, Two, to go
// on to. The arcs belong to the first planet alone.
PlanetDefinitions GameControlTest::Planets(std::vector<LevelDefinition> levels,
                                           std::vector<LevelTrajectoryDefinitions> arcs,
                                           std::vector<LevelDefinition> nextLevels) {
    // The parallax has a picture for each of its places, blank here.
    PlanetDefinition first{.id = DbEntityId("One"), .paralax = {.sprites = std::vector<Sprite>(10)}};
    first.planetLevelsDefinition.levels = std::move(levels);
    first.trajectoryDefinition.trajectories = std::move(arcs);
    PlanetDefinition second{
        .id = DbEntityId("Two"), .paralax = {.sprites = std::vector<Sprite>(10)}, .openCost = 5, .fishOpenCoast = 100};
    // The second planet is never left without levels: unless a test brings its own, it gets one
    // that has no objects.
    if (nextLevels.empty()) nextLevels.push_back(Level(100, 60, {}));
    second.planetLevelsDefinition.levels = std::move(nextLevels);
    return PlanetDefinitions({first, second});
}

// Members are initialised in the order the class declares them, whatever the order here, so the
// declarations must keep it. The levels are copied before the planets move the same parameter
// away, Install runs before anything is resolved, and the parallax exists before the planet change
// that refers to it. The control comes last because MakeControl hands it most of the others.
GameControlTest::GameControlTest(std::vector<LevelDefinition> levels, std::vector<LevelTrajectoryDefinitions> arcs,
                                 std::vector<LevelDefinition> nextLevels)
    : levels(levels),
      planets(Planets(std::move(levels), std::move(arcs), std::move(nextLevels))),
      screens(Install().Resolve<IScreenManager>()),
      runState(screens),
      parallax(Parallax()),
      nextLevelSound(root.CreateChild("NextLevel").AddComponent<AudioSource>()),
      fishSound(root.CreateChild("FishSound").AddComponent<AudioSource>()),
      fallSound(
          root.CreateChild("Fall").AddComponent<AudioSource>(MixerGroup::Effects, Assets().Get<AudioClip>("cat_fall"))),
      audio(root.CreateChild("Audio").AddComponent<AudioManager>(
          AudioManager::References{.nextLevelSource = nextLevelSound,
                                   .fishSource = fishSound,
                                   .fallSource = fallSound,
                                   .nextPlanetSound = Assets().Get<AudioClip>("planet_next"),
                                   .endFishSound = Assets().Get<AudioClip>("fish_arrive"),
                                   .catMyawList = {Assets().Get<AudioClip>("meow_01")},
                                   .takeFishSound = {Assets().Get<AudioClip>("fish_take_1")}})),
      deathSound(root.CreateChild("DeathSound").AddComponent<AudioSource>()),
      enemyAudio(root.CreateChild("EnemyAudio")
                     .AddComponent<EnemyAudioManager>(EnemyAudioManager::References{
                         .soundsStorage = SoundsDefinition::Load("near"),
                         .soundsDeathStorage = SoundsDefinition::Load("death"),
                         .enemyAudioSource = root.CreateChild("Near").AddComponent<AudioSource>(),
                         .lowEnemyAudioSource = root.CreateChild("Low").AddComponent<AudioSource>(),
                         .deathAudioSource = deathSound})),
      tabletView(AddTabletView(root)),
      planetChange(PlanetChange()),
      analytics(project.Resolve<AnalyticEvents>()),
      openMenu({worldCamera}, runState, parallax, {animator}, screens),
      buyPlanet(planetChange, *root.GetComponentInChildren<BlackWhiteEffect>(), catAnimations, Finance(), screens,
                model, Profile(), planets),
      control(MakeControl()) {
    // The profile is loaded before the model below opens a planet and sets the level, so that
    // these act on loaded data.
    Profile().Load();
    Await(AnalyticsModuleExtensions::InitializeAnalyticsAsync(project));
    // The cast is to a reference, so a sound service that cannot be initialised this way throws
    // here instead of being passed over.
    Await(dynamic_cast<IAsyncInitializable&>(project.Resolve<ISoundService>()).InitializeAsync({}));
    audio.Inject(project.Resolve<ISoundService>(), character);
    model.LoadSegment(nullptr);
    // Each test starts on the first level of planet One, with the checkpoint there as well.
    model.OpenPlanet(DbEntityId("One"));
    model.SetCurrentLevelAndCheckPoint(1);
    planet.SetTag(Tags::Planet);
    planet.AddComponent<Collider>(ColliderShape::Circle(Ground));
    // The duplicate waits one planet spacing to the right, with the main planet left where it is.
    duplicate.SetLocalPosition({PlanetChangeControl::PlanetSpacing, 0, 0});
    head.SetLocalPosition(0, Ground);
    high.SetLocalPosition(0, 0.4f);
    mesh.SetSortingOrder(CatJumpAndDeath::NormalSortingOrder);
    flag.SetEnabled(false);
    tutor1.SetActive(false);
    tutor2.SetActive(false);
    screens.Register(checkpointScreen);
    // The subscription is kept in a member so that it lasts as long as the fixture. The states
    // pile up in the list until a test clears it.
    uiStates =
        control.StateChanged.Subscribe([this](GameControl::GameUIState state) { heardUiStates.push_back(state); });
    RunFrames(2);
    // Drops the events of the start-up, so that a test hears just what it causes itself.
    Forget();
}

// The scene is taken down in the body, with frames run to let the destruction finish, because the
// members that its components refer to are destroyed right after the body ends.
GameControlTest::~GameControlTest() {
    root.Destroy();
    RunFrames();
}

// Binds the services and returns the container, so that the constructor can resolve the first of
// them in the same expression and nothing is resolved earlier.
Container& GameControlTest::Install() {
    // Set before the services are bound, so that their files land in the test's own folder, where
    // Heard later looks for the analytics.
    Device::SetDataFolder(data.Path());
    project.Bind<EconomyTesting::DeviceClock>().AsInterfaces();
    project.Bind<NoProfile>().As<IProfileInitializer>();
    project.Bind<CatalogAssetProvider>().AsInterfaces();
    ClientModuleExtensions::InstallClientModule(UIModuleExtensions::InstallUIModule(project));
    project.BindShared(std::make_shared<AppMetricaConfig>(AppMetricaConfig{.apiKey = "metrica-key"}));
    project.BindShared(std::make_shared<DevToDevConfig>(
        DevToDevConfig{.androidAppKey = "android-key", .androidSecretKey = "android-secret"}));
    AnalyticsModuleExtensions::InstallAnalyticsModule(project);
    // The profile and the finance service are resolved late, once the bindings above are in place.
    Profile().LateResolve(project);
    Finance().LateResolve(project);
    return project;
}

// Creates a new object on each call. The parallax and the planet change therefore each get their
// own, though both are named Scenery.
SceneObject& GameControlTest::Scenery() {
    return root.CreateChild("Scenery");
}

ParallaxController& GameControlTest::Parallax() {
    SceneObject& scenery = Scenery();
    // A piece is a parent with its picture as a child, so that the parent can be moved without
    // touching the picture's own place.
    const auto piece = [&scenery](const std::string& name) {
        SceneObject& parent = scenery.CreateChild(name);
        return ParallaxController::Piece{parent, parent.CreateChild("Picture").AddComponent<SpriteRenderer>()};
    };
    // A layer has two pieces, such as Near1 and Near2, which share one speed.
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
    // The constructor finds this effect again by searching the root's children and uses the result
    // without a null check, so it has to be created here, under the root, before buyPlanet is
    // initialised.
    auto& gray = scenery.AddComponent<BlackWhiteEffect>({scenery.CreateChild("Gray").AddComponent<BW>()});
    SceneObject& moon = scenery.CreateChild("Moon");
    return scenery.AddComponent<PlanetChangeControl>(PlanetChangeControl::References{
        .planet = {planet, planetPicture},
        .dublicate = {duplicate, duplicatePicture},
        .checkPointImage = flag,
        .backGround = background,
        .blackWhiteEffect = gray,
        .cloudController = clouds,
        .paralaxController = parallax,
        .moon = {moon, moon.AddComponent<SpriteRenderer>()},
        .winterPart = scenery.CreateChild("Winter"),
        .gift = scenery.CreateChild("Gift").AddComponent<SkeletonRenderer>(SkeletonData::Get("gift")),
        .cat = {cat, head, cat, picture, body, animator}});
}

// Creates the game control from its scene references and then injects the services. The planet
// change, enemy audio and checkpoint controller need the control while it needs them, so they are
// built first and receive it afterwards.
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
    // From here on the finished control is handed back to the parts it was built from, which is
    // possible just now that it exists.
    planetChange.Inject(model, screens, tablet, costs, audio, project.Resolve<ISoundService>(), planets, Profile(),
                        made);
    tablet.Inject(buyPlanet);
    enemyAudio.Inject(made, character);
    checkPoint.Inject(made);
    catAnimations.Inject(model);
    return made;
}

void GameControlTest::Play() {
    control.StartPlayLevel();
    RunFrames();
}

// Starts play on a level that lies above its checkpoint. PlayAt(8, 6) sets both to 6 and completes
// two levels, 6 and 7, which leaves the checkpoint behind. The level must not be below the
// checkpoint: the loop would not run and play would start at the checkpoint.
void GameControlTest::PlayAt(int level, int checkPoint) {
    model.SetCurrentLevelAndCheckPoint(checkPoint);
    while (model.CurrentLevel() < level) model.CompleteCurrentLevel();
    control.RestartLevel();
    RunFrames();
}

// Compares the absolute angle, so it works for planets that turn either way. Pass degrees as a
// positive number.
void GameControlTest::TurnTo(float degrees) {
    RunUntil([this, degrees] { return std::abs(control.PlanetAngle()) >= degrees; });
}

// Returns with the cat still in the air, once its upward speed has dropped below 2 and it is close
// to the top of the jump.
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

// Scores the first enemy not yet scored and marks it by adding to its name, so calling this twice
// scores two different enemies. Harmless objects are passed over, as they have no enemy component.
void GameControlTest::Score() {
    for (SceneObject* object : LevelObjects()) {
        if (auto* enemy = object->GetComponent<EnemyClassic>(); enemy && !object->Name().ends_with("(scored)")) {
            // Marked before the event is raised, so that the mark stands whatever the listeners do
            // to the object.
            object->SetName(object->Name() + " (scored)");
            enemy->Points.Raise();
            return;
        }
    }
    // Records a failure but does not stop the test, which goes on after the call.
    ADD_FAILURE() << "no enemy is left to score";
}

// Waits for an object as well as for the Play state, so that a test goes on with a level that has
// really begun to fill.
void GameControlTest::FinishSlide() {
    RunUntil([this] { return State() == RunStateType::Play && LevelObjects().size() > 0; });
}

// Kills the cat and raises the end of the death animation itself, so that the choice or restart
// that follows it comes without waiting for the animation to play.
void GameControlTest::Die(EnemysNames kind) {
    character.OnDeath.Raise(lose, kind);
    catAnimations.EndLoseAnimation.Raise();
    RunFrames();
}

// Takes the errors about the two screens that tests may leave unregistered. Any other error fails
// the test, and having none at all is fine.
void GameControlTest::TakeScreenErrors() {
    for (const std::string& error : TakeErrors()) {
        EXPECT_THAT(error, AnyOf(HasSubstr("MainScreen"), HasSubstr("CountdownScreen")));
    }
}

// Counts the log lines that match exactly, over the whole log. Tests therefore note the number
// beforehand and compare the difference.
int GameControlTest::Saves() const {
    return static_cast<int>(std::ranges::count(LogLines(), std::string("[PlayerProfileService] Save")));
}

// Returns the events reported since the last Forget, oldest first, each as its name followed by
// its fields as compact JSON. An event named level_start with the field level reads as level_start
// {"level":"1.6"}. The ordered parser keeps the fields in the order of the file, so the text can
// be compared directly. Without a file the list is empty.
std::vector<std::string> GameControlTest::Heard() const {
    std::vector<std::string> heard;
    const auto file = data.Path() / "analytics" / "engine.jsonl";
    if (!std::filesystem::exists(file)) return heard;
    std::istringstream text(Files::ReadText(file));
    size_t line = 0;
    for (std::string record; std::getline(text, record); ++line) {
        // Lines are counted before the kind is looked at, because Forget counts all of them,
        // events or not.
        if (line < reportsSeen) continue;
        const auto parsed = nlohmann::ordered_json::parse(record);
        if (parsed["kind"] != "event") continue;
        std::string described = parsed["name"].get<std::string>();
        if (parsed.contains("fields")) described += " " + parsed["fields"].dump();
        heard.push_back(std::move(described));
    }
    return heard;
}

// Leaves the file as it is and remembers how many lines it has. After 7 complete lines, Heard
// starts with the line of index 7. Without a file there is nothing to skip and the count stays.
void GameControlTest::Forget() {
    const auto file = data.Path() / "analytics" / "engine.jsonl";
    if (!std::filesystem::exists(file)) return;
    const std::string text = Files::ReadText(file);
    reportsSeen = static_cast<size_t>(std::ranges::count(text, '\n'));
}

// Writes an event the way Heard describes it. Doubled braces stand for single ones in the format,
// so planet 1 and level 6 give {"level":"1.6"} after the name. The spacing must match the compact
// JSON exactly.
std::string GameControlTest::LevelEvent(const char* name, int planet, int level) {
    return fmt::format(R"({} {{"level":"{}.{}"}})", name, planet, level);
}

// Lists what is playing now: the four sources by the name of their clip, in a fixed order, and
// then the word effect for each sound manager that plays. The enemies' near and low sources are
// left out, so they do not disturb tests that compare the whole list.
std::vector<std::string> GameControlTest::Sounding() const {
    std::vector<std::string> sounding;
    for (const AudioSource* source : {&nextLevelSound, &fishSound, &fallSound, &deathSound}) {
        if (source->IsPlaying() && source->Clip()) sounding.push_back(source->Clip()->Name());
    }
    // These managers are searched for among the surviving objects, as they do not belong to the
    // fixture's own root.
    for (const SceneSoundManager* manager : Scenes().Surviving().FindComponents<SceneSoundManager>()) {
        if (manager->SoundPlayer().IsPlaying()) sounding.emplace_back("effect");
    }
    return sounding;
}

}  // namespace Purrbit::Testing

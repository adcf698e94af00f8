// Keeping a figure up to date: each object a change reaches is updated once,
// after its parents, with the values a walk along every path would give; a
// cycle made by a step ends; points on a magnetic locus stay where they are.

#include <pthread.h>

#include <algorithm>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "figure/geom_figure.h"
#include "figure/geom_point.h"
#include "figure/tests/literalWalk.h"
#include "figure/tests/standInObject.h"

namespace {

TEST(UpdatePropagation, ChainsAndLatticesUpdateEachObjectOnce) {
  for (std::size_t n : {50u, 200u, 1000u}) {
    for (bool lattice : {false, true}) {
      standInFigure f;
      lattice ? f.buildLattice(n) : f.buildChain(n);
      f.figure.updateAll();
      EXPECT_EQ(f.updates(), static_cast<long>(n)) << n << (lattice ? " lattice" : " chain");
      f.clearCounts();
      f.objects.front()->seed = 7;
      f.figure.propagateUpdate(f.objects.front());
      EXPECT_LE(f.updates(), static_cast<long>(n)) << n << (lattice ? " lattice" : " chain");
    }
  }
}

TEST(UpdatePropagation, ValuesEqualTheWalkAlongEveryPath) {
  std::mt19937 random(1515);
  for (int figureNumber = 0; figureNumber < 200; ++figureNumber) {
    // A random acyclic figure whose list order is shuffled, so that parents
    // may stand after their children as they can after teaching steps.
    const std::size_t n = 3 + random() % 18;
    std::vector<std::size_t> placeOf(n);
    std::iota(placeOf.begin(), placeOf.end(), 0);
    if (figureNumber % 2) std::shuffle(placeOf.begin(), placeOf.end(), random);
    std::vector<std::vector<std::size_t>> parentsOf(n);
    for (std::size_t k = 1; k < n; ++k)
      for (std::size_t j = random() % 3; j > 0; --j) parentsOf[k].push_back(random() % k);
    std::vector<double> seeds(n);
    for (double& s : seeds) s = static_cast<double>(random() % 1000) / 7;

    standInFigure ours, literal;
    for (standInFigure* f : {&ours, &literal}) {
      for (std::size_t place = 0; place < n; ++place) f->add(0);
      for (std::size_t k = 0; k < n; ++k) {
        standInObject& object = *f->objects[placeOf[k]];
        object.seed = object.value = seeds[k];
        std::vector<geom_obj*> parents;
        for (std::size_t p : parentsOf[k]) parents.push_back(f->objects[placeOf[p]]);
        object.setParents(parents);
      }
    }
    ours.figure.updateAll();
    for (const auto& object : literal.figure.getObjects()) walkEveryPath(object.get(), literal.figure.getObjects());
    ASSERT_EQ(ours.values(), literal.values()) << "updateAll of figure " << figureNumber;
    EXPECT_LE(ours.updates(), static_cast<long>(n));

    const std::size_t start = random() % n;
    for (standInFigure* f : {&ours, &literal}) f->objects[start]->seed += 3;
    ours.figure.propagateUpdate(ours.objects[start]);
    walkEveryPath(literal.objects[start], literal.figure.getObjects());
    ASSERT_EQ(ours.values(), literal.values()) << "a change of figure " << figureNumber;
  }
}

TEST(UpdatePropagation, TheDescribedExampleUpdatesEachOnce) {
  // B built from A, C from A and B: the walk along every path updates C twice.
  standInFigure f;
  standInObject& a = f.add(1);
  standInObject& b = f.add(2, {0});
  standInObject& c = f.add(3, {0, 1});
  f.figure.updateAll();
  f.clearCounts();
  a.seed = 10;
  f.figure.propagateUpdate(&a);
  EXPECT_EQ(a.updates + b.updates + c.updates, 3);
  EXPECT_EQ(c.value, 3 + 10 + 1.25 * (2 + 10));
}

// An object whose update never reports a change.
struct steadyObject : standInObject {
  bool update() override {
    ++updates;
    return false;
  }
};

TEST(UpdatePropagation, AnUnchangedObjectStopsItsPath) {
  standInFigure f;
  f.add(1);
  auto steady = std::make_unique<steadyObject>();
  steady->addParent(f.objects[0]);
  f.objects.push_back(steady.get());
  f.figure.addObject(std::move(steady));
  f.add(1, {1});  // built only on the steady object
  f.add(1, {0, 1});
  f.objects[0]->seed = 5;
  f.figure.propagateUpdate(f.objects[0]);
  EXPECT_EQ(f.objects[1]->updates, 1);
  EXPECT_EQ(f.objects[2]->updates, 0);
  EXPECT_EQ(f.objects[3]->updates, 1);
}

// Through an object, over its figure's list as the figure itself does; over
// another list, or for an object in no figure, only what that list builds on
// it follows.
TEST(UpdatePropagation, AnObjectPassesItsChangeOverTheListItIsGiven) {
  standInFigure f;
  f.buildChain(4);
  f.figure.updateAll();
  f.clearCounts();
  f.objects[1]->seed = 9;
  geom_obj::propagateUpdate(f.objects[1], f.figure.getObjects());
  EXPECT_EQ(f.objects[0]->updates, 0);
  EXPECT_EQ(f.objects[1]->updates, 1);
  EXPECT_EQ(f.objects[3]->updates, 1);

  // Over a list that holds nothing built on it, only the object follows.
  const std::vector<std::unique_ptr<geom_obj>> none;
  f.clearCounts();
  f.objects[1]->seed = 10;
  geom_obj::propagateUpdate(f.objects[1], none);
  EXPECT_EQ(f.objects[1]->updates, 1);
  EXPECT_EQ(f.objects[2]->updates, 0);

  standInObject alone(2);
  geom_obj::propagateUpdate(&alone, none);
  EXPECT_EQ(alone.updates, 1);
  EXPECT_EQ(alone.value, 2);
}

// An object that writes its id to a shared log on every update.
struct loggingObject : standInObject {
  explicit loggingObject(std::vector<int>& log_) : log(log_) {}
  bool update() override {
    log.push_back(getId());
    return standInObject::update();
  }
  std::vector<int>& log;
};

TEST(UpdatePropagation, TheFileOrderStandsWhereParentsAllowIt) {
  std::vector<int> log;
  geom_figure figure;
  std::vector<geom_obj*> objects;
  for (int i = 0; i < 4; ++i) {
    auto object = std::make_unique<loggingObject>(log);
    objects.push_back(object.get());
    figure.addObject(std::move(object));
  }
  objects[1]->setParents({objects[3]});  // the second waits for the last
  figure.updateAll();
  EXPECT_EQ(log, (std::vector<int>{1, 3, 4, 2}));
}

struct countingPoint : geom_point {
  bool update() override {
    ++updates;
    return true;
  }
  int updates = 0;
};

TEST(UpdatePropagation, MagneticLocusPointsMoveOnlyByDrag) {
  for (const char* constraint : {"magneticlocus", "stickymagneticlocus"}) {
    const bool magnetic = std::string(constraint) == "magneticlocus";
    standInFigure f;
    f.add(1);
    auto point = std::make_unique<countingPoint>();
    point->readAttributes({{"constraint", constraint}});
    point->addParent(f.objects[0]);
    countingPoint& held = *point;
    f.figure.addObject(std::move(point));
    auto child = std::make_unique<standInObject>(1);
    child->addParent(&held);
    standInObject& built = *child;
    f.figure.addObject(std::move(child));

    f.figure.updateAll();
    EXPECT_EQ(held.updates, magnetic ? 0 : 1) << constraint;
    f.objects[0]->seed = 4;
    f.figure.propagateUpdate(f.objects[0]);
    EXPECT_EQ(held.updates, magnetic ? 0 : 2) << constraint;
    EXPECT_EQ(built.updates, magnetic ? 1 : 2) << constraint << ": nothing passes through a magnetic point";
    geom_obj::propagateUpdate(&held);
    EXPECT_EQ(held.updates, magnetic ? 0 : 3) << constraint;
  }
}

TEST(UpdatePropagation, CyclesMadeByStepsEndWithEachObjectOnce) {
  standInFigure f;
  f.add(1);
  f.add(2, {0});
  f.add(3, {1});
  f.add(4, {2});  // built on the cycle
  f.objects[0]->setParents({f.objects[2]});
  f.objects[1]->setParents({f.objects[0], f.objects[1]});  // and on itself
  f.figure.updateAll();
  for (const standInObject* o : f.objects) EXPECT_EQ(o->updates, 1);
  f.clearCounts();
  f.objects[1]->seed = 9;
  f.figure.propagateUpdate(f.objects[1]);
  for (const standInObject* o : f.objects) EXPECT_EQ(o->updates, 1);
  // Through a standalone object the update stays with it.
  standInObject alone(2);
  alone.setParents({&alone});
  geom_obj::propagateUpdate(&alone);
  EXPECT_EQ(alone.updates, 1);
}

TEST(UpdatePropagation, NewParentsOrderTheUpdatesAnew) {
  standInFigure f;
  f.add(1);
  f.add(2);
  f.add(3, {0});
  f.figure.updateAll();
  // The first object now hangs on the last: it must be updated after it.
  f.objects[0]->setParents({f.objects[2]});
  f.objects[2]->setParents({f.objects[1]});
  f.figure.updateAll();
  EXPECT_EQ(f.objects[2]->value, 3 + 2);
  EXPECT_EQ(f.objects[0]->value, 1 + 5);
}

// Runs `work` on a thread whose stack is far too small for one call per
// object of a long chain.
void onSmallStack(void (*work)(standInFigure&), standInFigure& figure) {
  struct job {
    void (*work)(standInFigure&);
    standInFigure* figure;
  } task{work, &figure};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 512 * 1024);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attributes,
                [](void* t) -> void* {
                  auto* j = static_cast<job*>(t);
                  j->work(*j->figure);
                  return nullptr;
                },
                &task),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(UpdatePropagation, LongChainsNeedNoDeepStack) {
  standInFigure f;
  constexpr int length = 200'000;
  f.buildChain(length);
  onSmallStack([](standInFigure& g) { g.figure.updateAll(); }, f);
  EXPECT_EQ(f.updates(), length);
  f.objects.front()->seed = 2;
  onSmallStack([](standInFigure& g) { g.figure.propagateUpdate(g.objects.front()); }, f);
  EXPECT_EQ(f.updates(), 2 * length);
  // A cycle through the whole chain.
  f.objects.front()->setParents({f.objects.back()});
  onSmallStack([](standInFigure& g) { g.figure.updateAll(); }, f);
  EXPECT_EQ(f.updates(), 3 * length);
}

}  // namespace

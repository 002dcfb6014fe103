// The page in firefox: see engine-suite.mjs.
import { testEngine } from "./engine-suite.mjs";

testEngine("firefox");

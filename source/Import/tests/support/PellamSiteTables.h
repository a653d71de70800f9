// A stand-in of the customer's Moodle database for the e-learning import's tests: the mdl_ tables
// and the columns its statements read, created empty on the tests' MariaDB server.
#pragma once

namespace pellamtest {

inline const char* const SiteTables = R"SQL(
create table mdl_course (id bigint primary key, shortname varchar(255));
create table mdl_user (id bigint primary key, username varchar(100), firstname varchar(100), lastname varchar(100));
create table mdl_role_assignments (id bigint auto_increment primary key, userid bigint, roleid bigint);
create table mdl_modules (id bigint primary key, name varchar(20));
create table mdl_assign (id bigint primary key, course bigint, name varchar(255));
create table mdl_course_modules (id bigint primary key, instance bigint, module bigint);
create table mdl_context (id bigint primary key, contextlevel bigint, instanceid bigint);
create table mdl_grading_areas (id bigint primary key, contextid bigint, component varchar(100), areaname varchar(100),
  activemethod varchar(100));
create table mdl_grading_definitions (id bigint primary key, areaid bigint, descriptionformat smallint, description longtext);
create table mdl_gradingform_rubric_criteria (id bigint primary key, definitionid bigint, sortorder bigint,
  descriptionformat smallint, description longtext);
create table mdl_gradingform_rubric_levels (id bigint primary key, criterionid bigint, score decimal(10,5),
  definitionformat smallint, definition longtext);
create table mdl_grading_instances (id bigint primary key, definitionid bigint, itemid bigint);
create table mdl_gradingform_rubric_fillings (id bigint auto_increment primary key, instanceid bigint,
  criterionid bigint, levelid bigint, remarkformat smallint, remark longtext);
create table mdl_comments (id bigint auto_increment primary key, contextid bigint, commentarea varchar(255),
  itemid bigint, content longtext, format smallint, userid bigint, timecreated bigint);
create table mdl_files (id bigint auto_increment primary key, contextid bigint, component varchar(100),
  filearea varchar(50), itemid bigint, filepath varchar(255), filename varchar(255), filesize bigint,
  mimetype varchar(100), timecreated bigint, timemodified bigint) default charset=utf8mb4;
create table mdl_enrol (id bigint primary key, courseid bigint);
create table mdl_user_enrolments (id bigint auto_increment primary key, enrolid bigint, userid bigint);
create table mdl_assign_grades (id bigint primary key, assignment bigint, userid bigint, grader bigint,
  grade decimal(10,5), timemodified bigint);
create table mdl_assignfeedback_comments (id bigint auto_increment primary key, grade bigint, commentformat smallint,
  commenttext longtext);
create table mdl_grade_items (id bigint primary key, courseid bigint, itemtype varchar(30), itemmodule varchar(30),
  iteminstance bigint, itemname varchar(255));
create table mdl_grade_grades (id bigint primary key, itemid bigint, userid bigint, usermodified bigint,
  finalgrade decimal(10,5), feedbackformat bigint, feedback longtext, timemodified bigint);
create table mdl_assign_submission (id bigint primary key, assignment bigint, userid bigint, status varchar(10),
  timemodified bigint);
create table mdl_assignsubmission_onlinetext (id bigint auto_increment primary key, submission bigint,
  onlineformat smallint, onlinetext longtext);
)SQL";

}  // namespace pellamtest
